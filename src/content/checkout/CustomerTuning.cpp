/*
 * Reads the customer tuning file into the settings objects that the game uses, checking the values
 * on the way. Strategies and spawn rates both go through Rows, which makes sure that the level
 * ranges join up, and then add their own checks for each row. LargestCart is worked out from the
 * strategies and not stored in the file.
 */
#include "content/checkout/CustomerTuning.h"

#include "content/business/EveningHour.h"
#include "platform/assets/Assets.h"

namespace tb {
namespace {

AssetNode Tuning() { return Assets::Load("tuning/customers.json"); }

StoreLevelRange Levels(const AssetNode& row) {
    const std::vector<int> ends = row["levels"].Ints();
    row["levels"].Require(ends.size() == 2 && ends[0] <= ends[1], "must be the lowest and the highest level");
    return {ends[0], ends[1]};
}

std::vector<AssetNode> Rows(std::string_view field) {
    const std::vector<AssetNode> rows = Tuning()[field].Items();
    Tuning()[field].Require(!rows.empty(), "needs at least one entry");
    // Rows must be in order of level, without gaps or overlaps: the first starts at 1, and after a
    // row for levels 1 to 4 the next must start at 5.
    for (int next = 1; const AssetNode& row : rows) {
        const auto [lowest, highest] = Levels(row);
        row["levels"].Require(lowest == next, "must start at " + std::to_string(next) + ", leaving no level out");
        next = highest + 1;
    }
    return rows;
}

} // namespace

std::vector<CustomerStrategySO> CustomerTuning::Strategies() {
    std::vector<CustomerStrategySO> strategies;
    for (const AssetNode& row : Rows("strategies")) {
        // The reference holds only until the next emplace_back, which may move the vector's
        // contents, so it is used within this turn of the loop.
        const CustomerStrategySO& strategy = strategies.emplace_back(
            row["displayed"].Float(0, 100), row["unlocked"].Float(0, 100), row["expected"].Float(0, 100),
            row["maxKinds"].Int(1, 6), row["maxOfAKind"].Int(1, 10), Levels(row)); // a counter's screen lists six kinds
        // Shares may add up to less than 100: 50, 30 and 10 pass, while 50, 40 and 20 do not.
        row.Require(strategy.DisplayedProductsRate + strategy.UnlockedProductsRate + strategy.ExpectedProductsRate <=
                        100,
                    "the three shares must not exceed 100");
    }
    return strategies;
}

std::vector<CustomerSpawnSettingSO> CustomerTuning::SpawnRates() {
    std::vector<CustomerSpawnSettingSO> rates;
    for (const AssetNode& row : Rows("spawnRates")) {
        const Vec2 seconds = row["seconds"].Vec2();
        row["seconds"].Require(0 < seconds.x && seconds.x <= seconds.y, "must be the least and the most, above 0");
        rates.push_back({seconds, Levels(row)});
    }
    return rates;
}

int CustomerTuning::LastCustomerHourPm() { return EveningHour(Tuning()["lastCustomerHourPm"]); }

// Takes the largest product within a single strategy, not the largest kinds and count from
// different ones. At the limits of 6 kinds and 10 of each, that is 60, doubled to 120.
int CustomerTuning::LargestCart() {
    int largest = 0;
    for (const CustomerStrategySO& strategy : Strategies())
        largest = std::max(largest, strategy.MaxProductVariantsCountToBuy * strategy.MaxProductCountToBuy);
    return 2 * largest; // a bargain can double every line
}

} // namespace tb

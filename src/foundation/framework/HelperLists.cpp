/*
 * Random picks that avoid given values, random country and player names, truncation to a number of
 * decimals, and the row lengths of a roughly round cluster. Both RandomUnduplicated overloads go
 * through FirstNotAmong. SetPos answers small counts from a table and otherwise joins two
 * PosHandle halves, the second one reversed; PosHandle passes to Spread what does not fill a
 * further row.
 */
#include "foundation/framework/HelperLists.h"

#include "foundation/framework/online/CountryCode.h"

#include <set>

namespace tb::Helper {
namespace {

constexpr int kShortestRow = 5;

// clang-format off
constexpr const char* kPlayerNames[] = {
    "Acorn", "Alder", "Basil", "Beetle", "Biscuit", "Bramble", "Breeze", "Button", "Cedar", "Cinder", "Clover", "Cobble",
    "Comet", "Cricket", "Crumpet", "Daisy", "Dewdrop", "Ember", "Fennel", "Fern", "Finch", "Ginger", "Hazel", "Heron",
    "Holly", "Indigo", "Ivy", "Juniper", "Kestrel", "Lark", "Linden", "Maple", "Marble", "Meadow", "Minnow", "Moss",
    "Nettle", "Nutmeg", "Olive", "Otter", "Pebble", "Pepper", "Pickle", "Plum", "Poppy", "Quill", "Radish", "Reed",
    "Robin", "Rowan", "Saffron", "Sage", "Sorrel", "Sparrow", "Tansy", "Thistle", "Toffee", "Tulip", "Walnut", "Willow",
    "Wren", "Yarrow",
};
// clang-format on
static_assert(std::size(kPlayerNames) == 62);

// The shuffle works on the by-value copy, so the caller's list keeps its order. An empty list, or
// one whose values are all excluded, gives the fallback.
int FirstNotAmong(std::vector<int> values, const std::vector<int>& excluded, int fallback) {
    for (const int value : DisruptiveList(values)) {
        if (std::ranges::count(excluded, value) == 0)
            return value;
    }
    return fallback;
}

// Short new rows go in front, and the rows behind them take one more each.
void Spread(std::vector<int>& rows, int left, int longest) {
    while (left > 0) {
        // At least one item goes in front per pass, so the loop ends even when the rows behind are
        // full. Rows 5, 6, 7 with 6 left and a longest of 7 become 5, 6, 6, 7.
        rows.insert(rows.begin(), std::min(left, kShortestRow));
        left -= rows.front();
        for (int& row : std::span(rows).subspan(1)) {
            if (left > 0 && row < longest) {
                ++row;
                --left;
            }
        }
    }
}

} // namespace

int RandomCustom(int first, int last, const std::vector<int>& diff) {
    first = std::max(first, 0);
    // The set drops duplicates, so its size counts distinct values, and it keeps them ascending,
    // which the loop below relies on.
    std::set<int> excluded(diff.begin(), diff.end());
    std::erase_if(excluded, [&](int value) { return value < first || value >= last; });
    if (last <= first || last - first == std::ssize(excluded))
        return -1;
    // Draws from a range shortened by the excluded count, then steps over the taken values. From 0
    // to 5 without 1 and 3, a draw of 2 moves to 3 at the first and to 4 at the second.
    int value = Random::Range(first, last - int(excluded.size()));
    for (const int taken : excluded)
        value += taken <= value;
    return value;
}

int RandomUnduplicated(int oldValue, std::vector<int> diff) {
    return FirstNotAmong(std::move(diff), {oldValue}, oldValue);
}

int RandomUnduplicated(std::vector<int> diff, const std::vector<int>& oldValues) {
    return FirstNotAmong(std::move(diff), oldValues, 0);
}

std::string RandomCountryCode() { return std::string(NameOf(CountryCode(Random::Range(0, kCountryCount)))); }

std::string RandomNamePlayer() { return kPlayerNames[Random::Range(0, int(std::size(kPlayerNames)))]; }

float DecimalRounding(float Num, int Round) {
    // With two decimals 1.239 becomes 1.23 and -1.239 becomes -1.23.
    const double scale = std::pow(10.0, Round);
    return float(std::trunc(Num * scale) / scale);
}

std::vector<int> SetPos(int numCount, int MaxERow) {
    static const std::vector<int> kSmallClusters[] = {
        {1}, {2}, {1, 2}, {2, 2}, {1, 2, 2}, {1, 2, 2, 1}, {1, 2, 2, 2}, {1, 2, 3, 2}, {1, 2, 3, 3}, {2, 3, 3, 2}};
    if (numCount >= 1 && numCount <= std::ssize(kSmallClusters))
        return kSmallClusters[numCount - 1];
    // For an odd count the lower half gets the extra item. A count of zero or less gives no rows.
    std::vector<int> rows = PosHandle(numCount / 2, MaxERow);
    const std::vector<int> lower = PosHandle(numCount - numCount / 2, MaxERow);
    rows.insert(rows.end(), lower.rbegin(), lower.rend());
    return rows;
}

std::vector<int> PosHandle(int numCount, int MaxERow) {
    std::vector<int> rows;
    int left = numCount;
    // Lengths grow by one up to MaxERow and then repeat; a MaxERow below 5 still gives rows of 5.
    for (int length = kShortestRow; left >= length; length += length < MaxERow) {
        rows.push_back(length);
        left -= length;
    }
    // A rest at least as long as the last row can follow it without breaking the growth: 17 with a
    // MaxERow of 7 gives 5, 6, 6. A count below 5 becomes a single row.
    if (left > 0 && (rows.empty() || left >= rows.back()))
        rows.push_back(left);
    else
        Spread(rows, left, MaxERow);
    return rows;
}

} // namespace tb::Helper

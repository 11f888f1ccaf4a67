/*
 * Reads an hour from 1 to 11, takes it as after noon and requires it to come before closing time.
 */
#include "content/business/EveningHour.h"

#include <fmt/format.h>

namespace tb {

int EveningHour(const AssetNode& field) {
    constexpr int kNoon = 12;
    const AssetNode day = Assets::Load("tuning/business.json")["day"];
    const int closing = day["startingHour"].Int() + day["hours"].Int();
    const int hour = field.Int(1, 11);
    // A day from 8 that lasts 13 hours closes at 21, so 8 passes as 20:00 and 9 is refused.
    field.Require(kNoon + hour < closing,
                  fmt::format("must come before {}:00, when the day of tuning/business.json ends", closing));
    return hour;
}

} // namespace tb

/*
 * Applies a reward or a cost to the player's profile and reports it to analytics. Claim picks the
 * profile change by kind, handing health and items to helpers, and then logs the size, direction
 * and reason.
 */
#include "services/framework/GiftDatabase.h"

#include "foundation/framework/UseProfile.h"
#include "foundation/messaging/EventDispatcher.h"
#include "platform/core/Log.h"
#include "services/analytics/AnalyticsController.h"

namespace tb {

namespace {

// The event is posted after the profile has changed, so listeners read the new value.
void ClaimHealth(int amount, bool isUnlimited) {
    if (isUnlimited)
        UseProfile::AddTimeEndUnlimitedHealth(amount);
    else
        UseProfile::SetHealth(amount + UseProfile::Health());
    Log::Info("HEALTH_CHANGE {}", UseProfile::TimeEndUnlimitedHealth().ToText());
    EventDispatcher::Instance()->PostEvent(EventID::HEALTH_CHANGE);
}

} // namespace

// Names are found by position, so their order must match the Reason enum. A value past the last
// name makes at() throw.
std::string NameOf(Reason reason) {
    // clang-format off
    static constexpr std::array kNames{
        "none", "daily_login", "open_chest_star", "open_chest_level", "in_campain_level", "reward_revive_box",
        "video_gird", "weekly_challenge", "royal_pass_free", "royal_pass_iap", "coin_challenge", "diamod_challenge",
        "race_space_challenge", "complete_story", "x_coin_end_level", "in_sugget_start_level"};
    // clang-format on
    return kNames.at(std::size_t(reason));
}

void GiftDatabase::AddItem(GiftType giftType, int amount, bool isUnlimited) {
    if (isUnlimited)
        UseProfile::AddTimeEndUnlimitedItem(giftType, amount);
    else
        UseProfile::AddItem(giftType, amount);
}

// A negative amount spends: -30 with 100 coins leaves 70 and is reported as Sink 30. The balance
// is not checked here, so callers must do that first. The item range relies on ReturnItem to
// AddTimeItem, 4 to 9, staying consecutive.
void GiftDatabase::Claim(GiftType giftType, int amount, Reason reason, bool isUnlimited, bool) {
    if (giftType == GiftType::Coin)
        UseProfile::SetCoin(UseProfile::Coin() + amount);
    else if (giftType == GiftType::Health)
        ClaimHealth(amount, isUnlimited);
    else if (giftType >= GiftType::ReturnItem && giftType <= GiftType::AddTimeItem)
        AddItem(giftType, amount, isUnlimited);
    else if (giftType == GiftType::X2WeeklyChallgeneItem)
        AddItem(giftType, amount, true);
    AnalyticsController::ResouceLog(giftType, amount > 0 ? ActionGiftType::Source : ActionGiftType::Sink,
                                    std::abs(amount), NameOf(reason));
}

} // namespace tb

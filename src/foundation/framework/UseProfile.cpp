/*
 * Implements the profile operations that do more than read or write a single key. Counts, flags
 * and dates live in the PlayerPrefs_T store, while the ad count and the change signal live in a
 * RunLocal state. An unlimited period is an end date compared with the present, and time is added
 * to it through Extended. Item keys join a prefix to the kind's name, so renaming a kind would cut
 * it off from its stored values.
 */
#include "foundation/framework/UseProfile.h"

#include "foundation/framework/constants/FirebaseConfig.h"
#include "foundation/messaging/GameEvent.h"
#include "foundation/messaging/GameUtils.h"
#include "services/online/RemoteConfigController.h"

#include <fmt/format.h>

namespace tb {
namespace {

namespace Keys = StringHelper;

struct RunState {
    int numberOfAdsInPlay = 0;
    Signal<> evtCoinChange;
};

// An end already past counts as now: at 12:00, adding 3600 seconds to an end of 10:00 gives 13:00,
// and to an end of 14:00 gives 15:00.
DateTime Extended(DateTime end, double seconds) {
    const auto span = std::chrono::round<DateTime::Ticks>(std::chrono::duration<double>(seconds));
    return std::max(end, DateTime::Now()) + span;
}

} // namespace

int UseProfile::NumberOfAdsInPlay() { return RunLocal<RunState>().numberOfAdsInPlay; }
void UseProfile::SetNumberOfAdsInPlay(int count) { RunLocal<RunState>().numberOfAdsInPlay = count; }
Signal<>& UseProfile::evtCoinChange() { return RunLocal<RunState>().evtCoinChange; }

std::int64_t UseProfile::Read(Key key, std::int64_t fallback) {
    // Text that does not parse as a number gives the fallback.
    return Parse<std::int64_t>(PlayerPrefs_T::GetString(key)).value_or(fallback);
}

DateTime UseProfile::ReadDate(Key key) {
    // This read can write and save. A past date makes an unlimited period that was never granted
    // count as over.
    if (!PlayerPrefs_T::HasKey(key))
        Write(key, DateTime::Now() - std::chrono::days(1));
    return DateTime::FromBinaryText(PlayerPrefs_T::GetString(key));
}

DateTime UseProfile::LastTimePlayFab() {
    return DateTime::FromText(Read(Keys::LAST_TIME_PLAYFAB, DateTime().ToText()));
}

void UseProfile::SetCoin(int count) {
    // Written without a save so that listeners already read the new count; the one save follows
    // after they have run.
    PlayerPrefs_T::SetInt(Keys::COIN, count, false);
    evtCoinChange().Raise();
    GameUtils::RaiseMessage(GameEvent::HomeMessages::GoldMessage::Instance());
    PlayerPrefs_T::Save();
}

void UseProfile::SetHealth(int count) {
    if (IsUnlimitedHealth())
        return;
    PlayerPrefs_T::SetInt(Keys::HEALTH, count, false);
    evtCoinChange().Raise();
    PlayerPrefs_T::Save();
}

void UseProfile::AddTimeEndUnlimitedHealth(double seconds) {
    SetTimeEndUnlimitedHealth(Extended(TimeEndUnlimitedHealth(), seconds));
}

int UseProfile::GetNumItem(GiftType kind, int defaultCount) {
    const int own = GiftDefaults::CountOf(kind, defaultCount);
    // A stored count wins, then the remote value, then the local default. Reading does not store
    // the default, so a changed remote value still shows until a count is set.
    return Read(Keys::NUM_ITEM + NameOf(kind),
                RemoteConfigController::GetIntConfig(
                    fmt::format(fmt::runtime(FirebaseConfig::DEFAULT_NUM_ITEM), NameOf(kind)), own));
}

void UseProfile::SetItem(GiftType kind, int amount) {
    PlayerPrefs_T::SetInt(Keys::NUM_ITEM + NameOf(kind), amount, false);
}

void UseProfile::AddItem(GiftType kind, int amount) {
    // Gains are added even while the kind is unlimited. With a default of 5 and nothing stored,
    // adding -1 stores 4.
    if (amount >= 0 || !IsUnlimitedItem(kind))
        SetItem(kind, GetNumItem(kind) + amount);
}

bool UseProfile::IsUnlimitedItem(GiftType kind) {
    // The test rests on the order of GiftType: whatever lies between these two kinds is never
    // unlimited.
    const bool neverUnlimited = kind >= GiftType::ReturnItem && kind <= GiftType::IceItem;
    return !neverUnlimited && GetTimeEndUnlimitedItem(kind) > DateTime::Now();
}

bool UseProfile::IsUseItem(GiftType kind) {
    // The flag is cleared before it is read, so the answer is already false in this call.
    if (!IsUnlimitedItem(kind) && GetNumItem(kind) <= 0)
        UseItem(kind, false);
    return Read(Keys::USE_ITEM + NameOf(kind), 0) != 0;
}

void UseProfile::UseItem(GiftType kind, bool inUse) {
    PlayerPrefs_T::SetBool(Keys::USE_ITEM + NameOf(kind), inUse, false);
}

DateTime UseProfile::GetTimeEndUnlimitedItem(GiftType kind) {
    return ReadDate(Keys::TIME_END_UNLIMITED_ITEM + NameOf(kind));
}

void UseProfile::AddTimeEndUnlimitedItem(GiftType kind, double seconds) {
    SetTimeEndUnlimitedItem(kind, Extended(GetTimeEndUnlimitedItem(kind), seconds).ToBinary());
}

void UseProfile::SetTimeEndUnlimitedItem(GiftType kind, std::int64_t packedDate) {
    Write(Keys::TIME_END_UNLIMITED_ITEM + NameOf(kind), packedDate);
}

int UseProfile::GetCurrentTurnSuggetBuyItemVideo(GiftType kind) {
    return Read(Keys::CURRENT_TURN_SUGGET_VIDEO_BUY_ITEM + NameOf(kind), 0);
}

void UseProfile::AddTurnSuggetBuyItemVideo(GiftType kind, int value) {
    SetTurnSuggetBuyItemVideo(kind, GetCurrentTurnSuggetBuyItemVideo(kind) + value);
}

void UseProfile::SetTurnSuggetBuyItemVideo(GiftType kind, int value) {
    Write(Keys::CURRENT_TURN_SUGGET_VIDEO_BUY_ITEM + NameOf(kind), value);
}

DateTime UseProfile::GetLastTimeOverSuggetVideoBuyItem(GiftType kind) {
    return ReadDate(Keys::LAST_TIME_OVER_SUGGET_VIDEO_BUY_ITEM + NameOf(kind));
}

void UseProfile::SetLastTimeOverSuggetVideoBuyItem(GiftType kind, DateTime time) {
    Write(Keys::LAST_TIME_OVER_SUGGET_VIDEO_BUY_ITEM + NameOf(kind), time);
}

} // namespace tb

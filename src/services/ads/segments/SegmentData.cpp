/*
 * Loads the records of a segment from remote config, logs them as JSON and answers lookups in
 * them. Init and ToJsonConfig go through EachRecord, which walks the segment's field list, so
 * neither names the single kinds. SegmentRecord's bodies are here because they need the complete
 * SegmentData.
 */
#include "services/ads/segments/SegmentData.h"

#include "platform/core/Random.h"
#include "services/ads/SegmentController.h"
#include "services/online/RemoteConfigController.h"

namespace tb {
namespace {

template <class Segment, class Visit> void EachRecord(Segment& segment, Visit visit) {
    // The first field, nameSegment, is no record and is split off, so it must stay first in
    // TB_FIELDS. The rest are visited in list order.
    std::apply([&](auto& /*name*/, auto&... records) { (visit(records), ...); }, segment.Fields());
}

} // namespace

template <class Kind> void SegmentRecord<Kind>::InitSegemnt(const SegmentData& data, int) {
    using Config = decltype(Kind::config);
    // Found by type, so SegmentData can hold only one member of each kind; a second would not
    // compile.
    const Config& fallback = std::get<const Kind&>(data.Fields()).config;
    // The remote record is not merged with the fallback: a field it lacks is not taken from there.
    // The fallback may be this same config, in which case its values simply stay.
    static_cast<Kind&>(*this).config = RemoteConfigController::GetJsonConfig<Config>(Kind::kKey).value_or(fallback);
}

template <class Kind> std::string SegmentRecord<Kind>::ToJsonConfig() const {
    return JsonRecord::ToText(static_cast<const Kind&>(*this).config);
}

// The bodies are visible only in this file, so a kind without a line here fails to link.
template class SegmentRecord<CoreGameData>;
template class SegmentRecord<ReviveData>;
template class SegmentRecord<AdsSegmentData>;
template class SegmentRecord<SaleSegemntData>;
template class SegmentRecord<NotificationSegmentData>;
template class SegmentRecord<StorySegmentData>;
template class SegmentRecord<SuggetBuyerInGameSegmentData>;
template class SegmentRecord<SuggetBuyItemSegmentData>;

std::vector<SegmentData> SegmentData::ParseList(const std::string& json) {
    return JsonRecord::FromText<std::vector<SegmentData>>(json);
}

void SegmentData::Init(const SegmentData& dataDefault, int idSegment) {
    // The value does not depend on idSegment, so each segment's Init stores the same one.
    SegmentController::SetCurrentSegment(RemoteConfigController::GetIntConfig("current_segment", 0));
    EachRecord(*this, [&](BaseDataSegemnt& record) { record.InitSegemnt(dataDefault, idSegment); });
}

void SegmentData::ToJsonConfig() const {
    // Takes the record by its real type, as kKey belongs to the kind and not to BaseDataSegemnt.
    EachRecord(*this, [](const auto& record) { Log::Info("{} {}", record.kKey, record.ToJsonConfig()); });
}

int AdsSegmentData::InterstitialsAds::_minimumLevel() {
    const InterstitialsAds* rules = SegmentController::InterstitialRules();
    return rules ? rules->minimumLevel : 2;
}

int AdsSegmentData::InterstitialsAds::_miniumInterval() {
    const InterstitialsAds* rules = SegmentController::InterstitialRules();
    return rules ? rules->minimumInterval : 90;
}

const CoreGameData::BootsData* CoreGameData::BootsConfig::GetBoot(GiftType type) const {
    switch (type) {
    case GiftType::ReturnItem: return &undo;
    case GiftType::MangetItem: return &manget;
    case GiftType::FanItem: return &fan;
    case GiftType::IceItem: return &ice;
    case GiftType::LightElectricItem: return &lightElectric;
    case GiftType::AddTimeItem: return &addTime;
    default: return nullptr;
    }
}

// Picks the first entry whose running sum of weights exceeds the draw. With weights 1, 3 and 6 the
// draw lies between 0 and 10; a draw of 2.5 passes the sum 1 and stops at 4, the second entry.
const RewardRandom* CoreGameData::ChestReward::GetReward() const {
    float total = 0;
    for (const RewardRandom& reward : rewardData)
        total += float(reward.weight);
    const float draw = Random::Range(0.0f, total);
    float reached = 0;
    for (const RewardRandom& reward : rewardData) {
        reached += float(reward.weight);
        // Strictly greater, so a leading entry of weight 0 is not picked by a draw of 0.
        if (reached > draw)
            return &reward;
    }
    // Reached with entries when all weights are 0 or the draw equals the total; the first entry
    // then wins.
    return rewardData.empty() ? nullptr : &rewardData.front();
}

auto SaleSegemntData::SaleConfig::GetSaleConfig(TypePackIAP pack) const -> const SaleDataConfig& {
    // Relies on the order of the enumerators: a value inserted between these two would join the
    // group.
    if (pack >= TypePackIAP::CoinShopPack_1 && pack <= TypePackIAP::CoinShopPack_6)
        return saleCoinPack;
    if (pack >= TypePackIAP::PickOne_1 && pack <= TypePackIAP::PickOne_7)
        return pickOneChoicePack;
    return pack == TypePackIAP::WeeklySale ? weekendSalePack : beginerPack;
}

auto SuggetBuyerInGameSegmentData::SuggetBuyerInGameConfig::GetConfigType(TypePlaceSugget place) const
    -> const SuggetBuyerInGameConfigModel& {
    // OnPopup and EndLevel are matched by name, and whatever remains counts as StartLevel.
    if (place == TypePlaceSugget::OnPopup)
        return suggetOnPopup;
    return place == TypePlaceSugget::EndLevel ? suggetEndLevel : suggetStartLevel;
}

} // namespace tb

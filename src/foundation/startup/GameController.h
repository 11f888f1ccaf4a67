#pragma once

#include "platform/scene/Component.h"

namespace tb {

class AdmobAds;
class AnalyticsController;
class GiftDatabase;
class IapController;
class MoneyEffectController;
class NativeAdsManager;
class SegmentController;
class StartLoading;

struct DataContains final : Component {
    std::shared_ptr<const GiftDatabase> giftDatabase;
    std::string localizationTA;
};

/// The root of the first scene. It outlives that scene, and hands out what sits on it for the rest of the run.
class GameController final : public Component {
public:
    /// Empty until the component has started.
    static Ref<GameController> Instance() { return s_Instance; }

    Ref<DataContains> dataContains;
    Ref<SegmentController> segmentController;
    Ref<tb::AnalyticsController> AnalyticsController;
    Ref<AdmobAds> admobAds;
    Ref<MoneyEffectController> moneyEffectController;
    Ref<NativeAdsManager> nativeAdsManager;
    Ref<IapController> iapController;
    Ref<StartLoading> startLoading; // may be empty
    float progessLoading = 0;

    /// Asks for consent, and goes on to `InitLoadScence` with the answer.
    void Init();
    /// Starts the segments, the ads and the loading view.
    void InitLoadScence();

private:
    void Start() override;

    static inline Ref<GameController> s_Instance;
};

} // namespace tb

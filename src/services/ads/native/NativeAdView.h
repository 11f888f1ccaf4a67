#pragma once

#include "platform/scene/Component.h"
#include "platform/services/IMobileAds.h"

namespace tb {

class Image;
class Text;

/// What the two views of a native ad share. It sits above `nativeUI`, which is off while there is no ad.
class NativeAdView : public Component {
public:
    Ref<Object> nativeUI;
    Ref<Text> Ad_Title, Ad_Description, Ad_Calltoactiontext;
    Ref<Image> Ad_Icon, Ad_Choices;

    /// Has a request made as soon as the SDK is ready.
    void Init();
    virtual void RequestNativeAd();
    void Refreshad() { RequestNativeAd(); }
    /// Shows the ad of a finished load, or hides the view.
    void TakeAnswer(const Task<std::shared_ptr<INativeAd>>& load);

protected:
    explicit NativeAdView(float pollSeconds) : m_PollSeconds(pollSeconds) {}

    void OnCreate() override;
    virtual void OnLoaded() = 0;
    virtual void OnFailed() {}

    /// Until the view is started with the internet reachable.
    Routine WaitForSdk();
    Routine RetryLater();
    void FillCommonParts();
    void Register(INativeAd::Role role, const Component& part) { nativeAd->Register(role, part.Owner()); }

    std::shared_ptr<INativeAd> nativeAd;
    bool isInited = false;

private:
    float m_PollSeconds;
};

} // namespace tb

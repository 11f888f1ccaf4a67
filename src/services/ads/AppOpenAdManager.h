#pragma once

#include "foundation/messaging/SingletonClass.h"
#include "foundation/time/DateTime.h"
#include "platform/services/IMobileAds.h"

namespace tb {

/// The full-screen ad for when the game starts or the player returns to it.
class AppOpenAdManager final : public SingletonClass<AppOpenAdManager>, public Referable {
public:
    /// Loaded less than 4 hours ago.
    bool IsAdAvailable() const;
    /// `actionLoadDone` runs only on success.
    void LoadAd(std::function<void()> actionLoadDone = {});
    /// Starts a load in its place when there is none, or while one is on screen.
    void ShowAdIfAvailable();

private:
    void OnClosed();
    void OnPresented();
    void Replace();

    std::shared_ptr<IFullScreenAd> ad;
    bool isShowingAd = false;
    DateTime loadTime; // UTC
};

} // namespace tb

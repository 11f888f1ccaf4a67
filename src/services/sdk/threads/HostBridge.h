#pragma once

#include "platform/core/RunLocal.h"
#include "platform/services/IMobileAds.h"

namespace tb::VeltroSDK {

/// The application's notices, for SDK code that has no scene object.
struct HostBridge {
    static HostBridge& Current() { return RunLocal<HostBridge>(); }

    Signal<bool> OnPause;
    Signal<bool> OnFocus;
    Signal<AppState> OnAppStateChanged;
};

} // namespace tb::VeltroSDK

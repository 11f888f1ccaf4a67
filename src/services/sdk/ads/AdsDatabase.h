#pragma once

#include "services/sdk/utils/LocalStorageUtils.h"

/// How many interstitials the SDK's ads layer has shown. Each write is saved at once.
namespace tb::VeltroSDK::AdsDatabase {

inline constexpr const char* kToday = "number_ads_today";
inline constexpr const char* kThisLaunch = "number_ads_this_session";

inline void SetAndSave(const char* key, int count) {
    LocalStorageUtils::SetInt(key, count);
    LocalStorageUtils::Save();
}

inline int NumberAdsToday() { return LocalStorageUtils::GetInt(kToday); }
inline void SetNumberAdsToday(int count) { SetAndSave(kToday, count); }
inline int NumberAdsThisSession() { return LocalStorageUtils::GetInt(kThisLaunch); }
inline void SetNumberAdsThisSession(int count) { SetAndSave(kThisLaunch, count); }

inline void Initialize() { SetNumberAdsThisSession(0); }

} // namespace tb::VeltroSDK::AdsDatabase

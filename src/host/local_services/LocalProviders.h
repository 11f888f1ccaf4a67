/*
 * Declares the factories of the local providers, which return interfaces so that the concrete
 * classes stay private to their source files; providers given the same AdStage or EventLog work on
 * that one shared object.
 */
#pragma once

#include "host/local_services/AdStage.h"
#include "host/local_services/EventLog.h"
#include "platform/services/Services.h"

namespace tb {

std::shared_ptr<IAdMediation> MakeLocalMediation(std::shared_ptr<AdStage> stage);
std::shared_ptr<IMobileAds> MakeLocalMobileAds(std::shared_ptr<AdStage> stage);
std::shared_ptr<IConsent> MakeLocalConsent(std::shared_ptr<IServiceScreens> screens);
std::shared_ptr<IRemoteConfig> MakeLocalRemoteConfig();
std::shared_ptr<IOnlineServices> MakeLocalOnlineServices(std::shared_ptr<EventLog> events);
std::shared_ptr<IAttribution> MakeLocalAttribution(std::shared_ptr<EventLog> events);
std::shared_ptr<ISocialNetwork> MakeLocalSocialNetwork(std::shared_ptr<EventLog> events);
std::shared_ptr<IBackend> MakeLocalBackend();

} // namespace tb

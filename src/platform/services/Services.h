#pragma once

#include "platform/scene/System.h"
#include "platform/services/IAdMediation.h"
#include "platform/services/IAttribution.h"
#include "platform/services/IBackend.h"
#include "platform/services/IConsent.h"
#include "platform/services/IMobileAds.h"
#include "platform/services/IOnlineServices.h"
#include "platform/services/ISocialNetwork.h"
#include "platform/services/ServiceSettings.h"

namespace tb {

/// One provider for each vendor's SDK. A provider never calls back inside the call: it answers on the main thread in a
/// later frame, also at time scale 0.
struct ServiceProviders {
    std::shared_ptr<IAdMediation> mediation;
    std::shared_ptr<IMobileAds> mobileAds;
    std::shared_ptr<IConsent> consent;
    std::shared_ptr<IOnlineServices> online;
    std::shared_ptr<IAttribution> attribution;
    std::shared_ptr<ISocialNetwork> social;
    std::shared_ptr<IBackend> backend;
};

/// The game's way to the live services.
class Services final : public SystemOf<Services> {
public:
    Services(ServiceSettings settings, ServiceProviders providers)
        : m_Settings(std::move(settings)), m_Providers(std::move(providers)) {}

    static ServiceSettings& Settings() { return Instance().m_Settings; }
    static bool IsInternetReachable() { return Settings().reachable; }

    static IAdMediation& Mediation() { return *Instance().m_Providers.mediation; }
    static IMobileAds& MobileAds() { return *Instance().m_Providers.mobileAds; }
    static IConsent& Consent() { return *Instance().m_Providers.consent; }
    static IOnlineServices& Online() { return *Instance().m_Providers.online; }
    static IRemoteConfig& RemoteConfig() { return Online().RemoteConfig(); }
    static IAnalytics& Analytics() { return Online().Analytics(); }
    static IAttribution& Attribution() { return *Instance().m_Providers.attribution; }
    static ISocialNetwork& Social() { return *Instance().m_Providers.social; }
    static IBackend& Backend() { return *Instance().m_Providers.backend; }

private:
    ServiceSettings m_Settings;
    ServiceProviders m_Providers;
};

} // namespace tb

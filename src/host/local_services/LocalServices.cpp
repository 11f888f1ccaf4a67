/*
 * Builds the full set of local providers around two shared objects, an AdStage for mediation and
 * mobile ads and an EventLog for online services, attribution and the social network, which the
 * providers' shared pointers keep alive.
 */
#include "host/local_services/LocalServices.h"

#include "host/local_services/LocalProviders.h"

namespace tb {

ServiceProviders MakeLocalServices(std::shared_ptr<IServiceScreens> screens) {
    const auto stage = std::make_shared<AdStage>(screens);
    const auto events = std::make_shared<EventLog>();
    return {.mediation = MakeLocalMediation(stage),
            .mobileAds = MakeLocalMobileAds(stage),
            .consent = MakeLocalConsent(screens),
            .online = MakeLocalOnlineServices(events),
            .attribution = MakeLocalAttribution(events),
            .social = MakeLocalSocialNetwork(events),
            .backend = MakeLocalBackend()};
}

} // namespace tb

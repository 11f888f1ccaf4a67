/*
 * Prepares the services ahead of the first scene: the message router is registered in the locator,
 * then the online services are started. From then on, the unloading of a scene resets the router
 * and then the locator.
 */
#include "foundation/startup/ApplicationStart.h"

#include "foundation/framework/UseProfile.h"
#include "foundation/messaging/GameUtils.h"
#include "platform/core/RunLocal.h"
#include "platform/scene/Scenes.h"
#include "services/online/GameServices.h"
#include "services/online/RemoteConfigController.h"

namespace tb::ApplicationStart {
namespace {

struct SceneListener final : Referable {
    void OnSceneUnloaded() {
        GameUtils::Router()->Reset();
        ServiceFactory::Instance().Reset();
    }
};

} // namespace

void OnStartBeforeSceneLoad() {
    RegisterSceneEvent();
    RegisterServices();
}

void RegisterSceneEvent() {
    ServiceFactory::Instance().RegisterSingleton<MessageRouter>();
    Scenes::OnUnloaded().Connect(&RunLocal<SceneListener>(), &SceneListener::OnSceneUnloaded);
}

void RegisterServices() {
    // A first install skips the reload of the remote keys; `GameServices` starts either way.
    if (!UseProfile::IsFirstTimeInstall())
        RemoteConfigController::ReloadFirebaseKeys();
    RegisterService<GameServices>();
}

} // namespace tb::ApplicationStart

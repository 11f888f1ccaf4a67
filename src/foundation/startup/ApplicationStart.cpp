#include "foundation/startup/ApplicationStart.h"

#include "foundation/messaging/GameUtils.h"
#include "platform/core/RunLocal.h"
#include "platform/scene/Scenes.h"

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

void RegisterServices() {}

} // namespace tb::ApplicationStart

/*
 * Builds the first scene around one `GameController`. The controller is created first because the
 * later steps either take it as an argument or store their result in it; the loading view comes
 * last, once the other fields are filled.
 */
#include "content/scenes/LoadingScene.h"

#include "content/framework/Popups.h"
#include "content/hud/FlyEffects.h"
#include "content/loading/LoadingView.h"
#include "content/services/LiveServices.h"
#include "foundation/startup/GameController.h"
#include "presentation/effects/MoneyEffectController.h"

namespace tb {
namespace {

void Build() {
    Object& root = Object::Create("GameController");
    auto& game = root.Add<GameController>();
    game.dataContains = root.Add<DataContains>();
    BuildLiveServices(game);
    game.moneyEffectController = BuildFlyEffects(root);
    BuildFramework(game);
    game.startLoading = BuildLoadingView();
}

} // namespace

SceneDefinition LoadingScene() { return {"LoadingScene", Build}; }

} // namespace tb

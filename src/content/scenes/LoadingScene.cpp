#include "content/scenes/LoadingScene.h"

#include "content/framework/Popups.h"
#include "content/hud/FlyEffects.h"
#include "content/loading/LoadingView.h"
#include "foundation/startup/GameController.h"
#include "presentation/effects/MoneyEffectController.h"
#include "services/ads/AdmobAds.h"
#include "services/ads/SegmentController.h"

namespace tb {
namespace {

void Build() {
    Object& root = Object::Create("GameController");
    auto& game = root.Add<GameController>();
    game.dataContains = root.Add<DataContains>();
    game.segmentController = root.Add<SegmentController>();
    game.admobAds = root.Add<AdmobAds>();
    game.moneyEffectController = BuildFlyEffects(root);
    BuildFramework(game);
    game.startLoading = BuildLoadingView();
}

} // namespace

SceneDefinition LoadingScene() { return {"LoadingScene", Build}; }

} // namespace tb

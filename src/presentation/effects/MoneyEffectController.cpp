/*
 * Takes MoneyEffect objects from a pool and starts them, singly as rising text and rewards or in
 * bursts that fly to a point. SpawnAt activates and places an effect before the caller starts its
 * motion, and the effect becomes free again by deactivating itself. Bursts run as routines, and
 * their launch callback decides which effects carry the arrival action.
 */
#include "presentation/effects/MoneyEffectController.h"

#include "platform/core/Random.h"
#include "platform/drawing/Camera.h"
#include "platform/ui/UiRect.h"

namespace tb {
namespace {

using enum MoneyEffect::TypeMoveEffect;

constexpr float kScatter = 0.3f;        // metres
constexpr float kBurstInterval = 0.04f; // seconds of real time

Vec2 OnScreen(Vec3 point) {
    const Camera camera = Camera::Main();
    // A point that cannot be projected gives the middle of the screen.
    return camera.WorldToScreen(point).value_or(camera.screenSize / 2.0f);
}

} // namespace

void MoneyEffectController::InitState(Vec3 energy, Vec3 coin, Vec3 gem) {
    posDestination_Enegry = energy;
    posDestination_Coin = coin;
    posDestination_Gem = gem;
}

// An inactive effect of the same type counts as free. The caller must activate the result before
// asking again, or it is handed out twice. When none is free the pool grows.
MoneyEffect& MoneyEffectController::GetPool(MoneyEffect::TypeMoveEffect type) {
    for (const Ref<MoneyEffect>& effect : poolEffect) {
        if (effect->typeMoveEffect == type && !effect->Owner().ActiveSelf())
            return *effect;
    }
    MoneyEffect& effect = *poolEffect.emplace_back(moneyEffectTemplate.Instantiate(parentPool).Get<MoneyEffect>());
    effect.typeMoveEffect = type;
    return effect;
}

MoneyEffect& MoneyEffectController::SpawnAt(MoneyEffect::TypeMoveEffect type, Vec2 pixel) {
    MoneyEffect& effect = GetPool(type);
    effect.Owner().SetActive(true);
    // Comes before any SetMove call, because the offset to a followed object is measured from this
    // place.
    UiRect::Of(effect.Owner()).MoveToScreenPoint(pixel);
    return effect;
}

void MoneyEffectController::SpawnEffectText_FlyUp(Vec2 posSpawn, const std::string& value, Color colorText,
                                                  bool isSpawnItemPlayer, const Options& options) {
    MoneyEffect& effect = SpawnAt(FlyUp, posSpawn);
    if (isSpawnItemPlayer)
        effect.SetMoveTextFlyUpTypePlayer(value, colorText, options);
    else
        effect.SetMoveTextFlyUp(value, colorText, options);
}

void MoneyEffectController::SpawnEffect_FlyUp(Vec3 posSpawn, GiftType itemType, int value, Color colorText,
                                              bool isSpawnItemPlayer, const Options& options) {
    MoneyEffect& effect = SpawnAt(FlyUp, OnScreen(posSpawn));
    if (isSpawnItemPlayer)
        effect.SetMoveFlyUpCoinPlayer(itemType, value, colorText, options);
    else
        effect.SetMoveFlyUp(itemType, value, colorText, options);
}

// The parameters are taken by value because the routine goes on after its starter has returned. A
// count of zero or less launches nothing.
Routine MoneyEffectController::Burst(Vec3 posSpawn, int count, std::function<void(MoneyEffect&, int)> launch) {
    for (int i = 0; i < count; ++i) {
        // Shifts the start by up to 0.3 metres in the world, toward positive x and y only.
        const Vec3 scatter{Random::Range(0.0f, kScatter), Random::Range(0.0f, kScatter), 0};
        launch(SpawnAt(MoveToCome, OnScreen(posSpawn + scatter)), i);
        co_await RealSeconds(kBurstInterval);
    }
}

void MoneyEffectController::SpawnEffect_GoDestination(Vec3 posSpawn, GiftType itemType, Action actionCome, Vec3 posCome,
                                                      const Options& options) {
    // Each effect carries the action here, so it runs once per arrival and not once per burst.
    StartRoutine(Burst(posSpawn, Random::Range(7, 10), [=](MoneyEffect& effect, int) {
        effect.SetUpMoveCome(posCome, itemType, actionCome, options);
    }));
}

void MoneyEffectController::SpawnEffect_GoDestination2(Vec3 posSpawn, GiftType itemType, Action actionCome,
                                                       Vec3 posCome, int NumSpawn, const Options& options) {
    StartRoutine(Burst(posSpawn, NumSpawn, [=](MoneyEffect& effect, int index) {
        // Only the first effect carries the action, so it can run while later ones are still in
        // flight. With NumSpawn at zero it does not run.
        effect.SetUpMoveCome(posCome, itemType, index == 0 ? actionCome : Action(), options);
    }));
}

void MoneyEffectController::SpawnEffect_GoDestinationScale(Vec3 posSpawn, GiftType itemType, Action actionCome,
                                                           Vec3 posCome, int NumSpawn, MoneyEffect::Jump jump,
                                                           const Options& options) {
    StartRoutine(Burst(posSpawn, NumSpawn, [=](MoneyEffect& effect, int index) {
        // The last effect carries the action: with NumSpawn 5 that is index 4, launched about 0.16
        // seconds after the first.
        effect.SetUpMoveComeScale(posCome, itemType, index == NumSpawn - 1 ? actionCome : Action(), jump, options);
    }));
}

} // namespace tb

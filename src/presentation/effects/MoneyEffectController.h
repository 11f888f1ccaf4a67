#pragma once

#include "platform/scene/Template.h"
#include "presentation/effects/MoneyEffect.h"

namespace tb {

/// Spawns the reward fly effects, reusing those that have ended. Positions are points of the world unless said.
class MoneyEffectController final : public Component {
public:
    using Action = MoneyEffect::Action;
    using Options = MoneyEffect::Options;

    Vec3 posDestination_Enegry;
    Vec3 posDestination_Coin;
    Vec3 posDestination_Gem;
    Template moneyEffectTemplate;
    Ref<Object> parentPool;

    void InitState(Vec3 energy, Vec3 coin, Vec3 gem);
    /// A free effect of that kind, or a new one.
    MoneyEffect& GetPool(MoneyEffect::TypeMoveEffect type);

    /// At a pixel of the screen.
    void SpawnEffectText_FlyUp(Vec2 posSpawn, const std::string& value, Color colorText, bool isSpawnItemPlayer,
                               const Options& options = {});
    void SpawnEffect_FlyUp(Vec3 posSpawn, GiftType itemType, int value, Color colorText, bool isSpawnItemPlayer,
                           const Options& options = {});

    /// Seven to nine icons, each of which runs the action as it lands.
    void SpawnEffect_GoDestination(Vec3 posSpawn, GiftType itemType, Action actionCome, Vec3 posCome,
                                   const Options& options = {});
    /// The first icon runs the action.
    void SpawnEffect_GoDestination2(Vec3 posSpawn, GiftType itemType, Action actionCome, Vec3 posCome, int NumSpawn,
                                    const Options& options = {});
    /// The last icon runs the action.
    void SpawnEffect_GoDestinationScale(Vec3 posSpawn, GiftType itemType, Action actionCome, Vec3 posCome, int NumSpawn,
                                        MoneyEffect::Jump jump, const Options& options = {});

private:
    MoneyEffect& SpawnAt(MoneyEffect::TypeMoveEffect type, Vec2 pixel);
    Routine Burst(Vec3 posSpawn, int count, std::function<void(MoneyEffect&, int index)> launch);

    std::vector<Ref<MoneyEffect>> poolEffect;
};

} // namespace tb

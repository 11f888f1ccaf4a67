/*
 * Animates one reusable effect: a SetMove or SetUpMove call resets it through Begin, turns on the
 * parts it shows and starts the tweens. These work on childObj and the canvas group, while Update
 * may move the root after another object, so the two motions add up. Rising effects run as one
 * sequence; flights to a point start their second stage when the pop completes. Both finish in
 * EndWith, which deactivates the object and then runs the callback.
 */
#include "presentation/effects/MoneyEffect.h"

#include "foundation/startup/GameController.h"
#include "foundation/time/TimeManager.h"
#include "platform/drawing/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/framework/GiftDatabase.h"

namespace tb {
namespace {

constexpr float kFlightPop = 0.3f; // seconds
constexpr float kFlightTime = 0.5f;
constexpr Vec3 kUpOnScreen{0, -1, 0};

/// In pixels, for a UI object as for one in the world.
Vec2 ScreenPoint(const Object& object) {
    if (const Ref<UiRect> rect = object.Get<UiRect>())
        return rect->ScreenRect().value_or(Rect()).Center();
    return Camera::Main().WorldToScreen(object.Position()).value_or(Vec2());
}

} // namespace

// The pop and the move run one after the other. The fade starts with the move, or after it when
// fadesAfterMove is set.
struct MoneyEffect::Rise {
    float startScale;
    float popTime;  // seconds
    float distance; // UI units
    float moveTime;
    float fadeTime;
    bool fadesAfterMove;
};

// Expects a unit direction, whose own length supplies the 1 that is subtracted. A distance of 250
// along (0, -1, 0) gives -1 - 249 = -250 in y.
Vec3 MoneyEffect::GetPointDistanceFromObject(float distance, Vec3 direction, Vec3 fromPoint) {
    return fromPoint + direction + (distance - 1) * Normalized(direction);
}

void MoneyEffect::Update() {
    if (isFollowObject && objectFollow)
        UiRect::Of(Owner()).MoveToScreenPoint(ScreenPoint(*objectFollow) + offsetFollow);
}

void MoneyEffect::Begin(TypeMoveEffect type, const Options& options) {
    typeMoveEffect = type;
    isFollowObject = options.isFollowObject;
    objectFollow = options.objectFollow;
    // Measured from where the root stands now, so the effect must be placed before its motion is
    // started.
    if (isFollowObject && objectFollow)
        offsetFollow = ScreenPoint(Owner()) - ScreenPoint(*objectFollow);

    // A reused effect still has the offset and alpha of its last run, such as alpha 0 after a
    // fade. Rising sequences belong to the owner and flight tweens to childObj, so both are
    // cleared.
    Owner().KillTweens();
    childObj->KillTweens();
    childObj->SetLocalPosition({});
    canvasGroup->SetAlpha(1);
    for (const Ref<Object>& part :
         {Ref<Object>(iconItem->Owner()), Ref<Object>(addValueTxt->Owner()), textPlate, unlimitedObj})
        part->SetActive(false);
}

void MoneyEffect::SetSpriteIcon(GiftType itemType) {
    const auto& table = GameController::Instance()->dataContains->giftDatabase;
    const Gift* gift = table ? table->GetGift(itemType) : nullptr;
    iconItem->SetSprite(gift ? gift->giftSprite : Sprite());
    iconItem->Owner().SetActive(gift != nullptr);
}

void MoneyEffect::ShowIcon(GiftType itemType, const Options& options) {
    SetSpriteIcon(itemType);
    unlimitedObj->SetActive(options.isUnlimitedItem);
}

void MoneyEffect::ShowReward(GiftType itemType, int value, Color color, const Options& options) {
    Begin(TypeMoveEffect::FlyUp, options);
    ShowIcon(itemType, options);
    addValueTxt->Owner().SetActive(true);
    addValueTxt->SetColor(color);
    // A negative number brings its own sign, and the unlimited flag counts only from zero up: 50
    // shows as "+50", -50 as "-50".
    if (value < 0)
        addValueTxt->SetText(std::to_string(value));
    else
        addValueTxt->SetText(options.isUnlimitedItem ? TimeManager::ShowTime4(value) : "+" + std::to_string(value));
}

void MoneyEffect::ShowText(const std::string& value, Color color, const Options& options) {
    Begin(TypeMoveEffect::FlyUp, options);
    textPlate->SetActive(true);
    textContent->SetText(value);
    textContent->SetColor(color);
}

void MoneyEffect::SetMoveFlyUp(GiftType itemType, int value, Color colorText, const Options& options) {
    ShowReward(itemType, value, colorText, options);
    // Grows from nothing for 0.3 seconds, then rises 250 units while fading, both over 3 seconds,
    // and ends at 3.3.
    FlyUp({0, 0.3f, 250, 3, 3, false});
}

void MoneyEffect::SetMoveFlyUpCoinPlayer(GiftType itemType, int value, Color colorText, const Options& options) {
    ShowReward(itemType, value, colorText, options);
    // Starts at full size, so the pop is only a wait of 0.1 seconds. The rise ends at 1.1 and the
    // fade at 1.2.
    FlyUp({1, 0.1f, 65, 1, 0.1f, true});
}

void MoneyEffect::SetMoveTextFlyUp(const std::string& value, Color colorText, const Options& options) {
    ShowText(value, colorText, options);
    // The fade ends at 1.4 seconds, before the rise does at 1.7, so the last stretch is unseen.
    FlyUp({0, 0.2f, 180, 1.5f, 1.2f, false});
}

void MoneyEffect::SetMoveTextFlyUpTypePlayer(const std::string& value, Color colorText, const Options& options) {
    ShowText(value, colorText, options);
    FlyUp({1, 0.1f, 65, 0.45f, 0.1f, true});
}

Tween MoneyEffect::Pop(float startScale, float seconds) {
    childObj->SetLocalScale(startScale);
    return childObj->TweenScale(1, seconds).SetEase(Ease::OutBack).OnRealTime();
}

// The owner is deactivated before the callback runs, so a callback that spawns an effect may
// already get this one from the pool.
void MoneyEffect::EndWith(Tween last, Action then) {
    last.OnRealTime().OnComplete([this, then = std::move(then)] {
        Owner().SetActive(false);
        if (then)
            then();
    });
}

void MoneyEffect::FlyUp(const Rise& rise) {
    Sequence flight(Owner());
    flight.Append(Pop(rise.startScale, rise.popTime));
    flight.Append(
        childObj->TweenLocalPosition(GetPointDistanceFromObject(rise.distance, kUpOnScreen, {}), rise.moveTime));
    // Insert takes a time from the start of the sequence, so the pop has to be counted in.
    flight.Insert(rise.popTime + (rise.fadesAfterMove ? rise.moveTime : 0), canvasGroup->TweenAlpha(0, rise.fadeTime));
    EndWith(flight);
}

// A point that the camera cannot project falls back to the effect's own place on the screen.
Vec3 MoneyEffect::OffsetTo(Vec3 worldPoint) const {
    const Vec2 pixel = Camera::Main().WorldToScreen(worldPoint).value_or(ScreenPoint(Owner()));
    return {UiRect::Of(Owner()).ScreenToLocal(pixel).value_or(Vec2()), 0};
}

void MoneyEffect::SetUpMoveCome(Vec3 posCome, GiftType itemType, Action actionCome, const Options& options) {
    Begin(TypeMoveEffect::MoveToCome, options);
    ShowIcon(itemType, options);
    // The target is worked out when the pop is done, so it allows for camera or root movement in
    // those 0.3 seconds.
    Pop(0, kFlightPop).OnComplete([=, this] {
        EndWith(childObj->TweenLocalPosition(OffsetTo(posCome), kFlightTime).SetEase(Ease::InBack), actionCome);
    });
}

void MoneyEffect::SetUpMoveComeScale(Vec3 posCome, GiftType itemType, Action actionCome, Jump jump,
                                     const Options& options) {
    Begin(TypeMoveEffect::MoveToCome, options);
    ShowIcon(itemType, options);
    Pop(0, kFlightPop).OnComplete([=, this] {
        Sequence(*childObj)
            .Append(childObj->TweenScale(jump.maxScale, jump.timeMove / 2))
            .Append(childObj->TweenScale(jump.minScale, jump.timeMove / 2));
        // The y axis of the screen points down, so a jumpPower of 100 becomes -100 and the arc
        // goes up.
        const float height = jump.jumpPower * kUpOnScreen.y;
        EndWith(childObj->TweenLocalJump(OffsetTo(posCome), height, 1, jump.timeMove).SetEase(Ease::OutSine),
                actionCome);
    });
}

} // namespace tb

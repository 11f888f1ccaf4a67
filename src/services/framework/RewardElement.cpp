/*
 * Draws one reward cell and animates it. Init fills the cell through SetUpUI and then pops it up;
 * XValueElement counts from the value that SetUpUI stored. A spawned animation stays with the cell
 * until ReturnAnimation hands it back to the pool, on the next fill or when the cell is disabled.
 */
#include "services/framework/RewardElement.h"

#include "foundation/framework/SimplePool.h"
#include "foundation/time/TimeManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tb {

namespace {

// A count of zero gives no text and a count of 5 gives "5", but a duration is formatted even when
// it is zero.
std::string ValueText(int value, bool isDuration) {
    return isDuration ? TimeManager::ShowTime4(value) : value == 0 ? "" : std::to_string(value);
}

void SetShown(const Ref<Object>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

} // namespace

void RewardElement::Init(const Sprite& iconSpr, int value, const Template& rewardAnim, bool isAnim,
                         bool isUnlimitedItem, bool isX2Item) {
    SetUpUI(iconSpr, value, rewardAnim, isAnim, isUnlimitedItem, isX2Item);
    // A reused cell may still be running its last tweens, which would fight the scale set next.
    Owner().KillTweens();
    Owner().SetLocalScale(isAnim ? 0 : 1);
    if (isAnim)
        Owner().TweenScale(1, 0.3f).SetEase(Ease::InBack).OnRealTime().OnComplete([this] {
            SetShown(rotateObj, true);
        });
    SetShown(fxXValueObj, false);
}

void RewardElement::SetUpUI(const Sprite& iconSpr, int value, const Template& rewardAnim, bool, bool isUnlimitedItem,
                            bool isX2Item) {
    ReturnAnimation();
    SetShown(unlimitedObj, isUnlimitedItem);
    SetShown(x2ItemObj, isX2Item);
    if (rewardAnim) {
        m_Animation = SimplePool::Spawn(rewardAnim);
        m_Animation->SetParent(Owner());
        m_Animation->SetLocalScale(rewardAnim.Sample().LocalScale());
        m_Animation->SetLocalPosition({});
    }
    if (iconImg) {
        iconImg->SetSprite(iconSpr);
        // An animation takes the icon's place, so the icon shows only with a sprite and no
        // animation.
        iconImg->Owner().SetActive(iconSpr && !rewardAnim);
    }
    if (valueTxt) {
        valueTxt->Owner().SetActive(true);
        valueTxt->SetText(ValueText(value, isUnlimitedItem || (isX2Item && x2ItemObj)));
    }
    currentValue = value;
}

void RewardElement::ReturnAnimation() {
    // m_Animation is emptied before the despawn, so a nested or second call finds nothing to
    // return.
    if (const Ref<Object> animation = std::exchange(m_Animation, {}))
        SimplePool::Despawn(animation);
}

void RewardElement::XValueElement(int newValue, bool isUnlimitedItem) {
    SetShown(fxXValueObj, true);
    if (!valueTxt)
        return;
    if (newValue == 0)
        return valueTxt->SetText("");
    Tween::Value(Owner(), float(currentValue), float(newValue), 0.75f, [this, isUnlimitedItem](float value) {
        valueTxt->SetText(ValueText(RoundToInt(value), isUnlimitedItem));
    });
}

} // namespace tb

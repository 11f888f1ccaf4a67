#pragma once

#include "platform/drawing/Sprite.h"
#include "platform/scene/Template.h"

namespace tb {

class Image;
class Text;

/// One cell of the reward popup.
class RewardElement : public Component {
public:
    Ref<Image> iconImg;
    Ref<Text> valueTxt;
    Ref<Object> rotateObj; // shown once the cell has popped up
    Ref<Object> unlimitedObj;
    Ref<Object> x2ItemObj;
    Ref<Object> fxXValueObj; // shown while the value counts
    int currentValue = 0;

    virtual void Init(const Sprite& iconSpr, int value, const Template& rewardAnim, bool isAnim, bool isUnlimitedItem,
                      bool isX2Item);
    virtual void SetUpUI(const Sprite& iconSpr, int value, const Template& rewardAnim, bool isAnim,
                         bool isUnlimitedItem, bool isX2Item);
    /// Counts the shown value up to a new one.
    void XValueElement(int newValue, bool isUnlimitedItem);

private:
    void OnDisable() override { ReturnAnimation(); }
    void ReturnAnimation();

    Ref<Object> m_Animation;
};

class RewardIAPElement final : public RewardElement {};

class RewardElement2 final : public Component {};

} // namespace tb

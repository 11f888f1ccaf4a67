/*
 * Starts an endless bob whenever a component is enabled and keeps the tween in m_Bob, so OnDisable
 * can kill it and enabling again does not stack a second one.
 */
#include "presentation/widgets/framework/Bobbing.h"

#include "platform/ui/Image.h"

namespace tb {
namespace {

Tween Bob(Object& object) {
    constexpr float kRise = 10;
    constexpr float kSeconds = 0.5f;
    // From y = 100 it goes to 90 in half a second, then back.
    return object.TweenLocalY(object.LocalPosition().y - kRise, kSeconds).SetLoops(Tween::kForever, LoopMode::Yoyo);
}

} // namespace

void MoveTopDown::OnEnable() { m_Bob = Bob(Owner()); }

void AnimButtonFeatureBox::OnEnable() { m_Bob = Bob(*ogMove); }

void AnimButtonFeatureBox::OnOutLine() {
    outLine->SetLocalScale(1);
    outLineBtn->SetColor(kWhite);
}

void AnimButtonFeatureBox::OffOutLine() {
    outLine->SetLocalScale(0.01f);
    outLineBtn->SetColor(kWhite.WithAlpha(0));
}

} // namespace tb

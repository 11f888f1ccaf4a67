/*
 * Shows the face that matches the store's status, at once on start and with an animation on later
 * changes. The visible face punches and shrinks away, then the other one grows and punches.
 */
#include "management/store/OpenCloseSignAnimation.h"

#include "management/store/StoreStatus.h"
#include "platform/core/Log.h"

namespace tb {

void OpenCloseSignAnimation::Start() {
    StoreStatus::Instance()->onStoreStatusChaned.Connect(this, &OpenCloseSignAnimation::ChangeSign);
    LoadStoreStatusSign();
}

void OpenCloseSignAnimation::LoadStoreStatusSign() {
    const bool open = StoreStatus::Instance()->IsOpen();
    m_OpenSign->SetActive(open);
    m_CloseSign->SetActive(!open);
}

void OpenCloseSignAnimation::ChangeSign(bool opened) {
    const Ref<Object> shown = opened ? m_OpenSign : m_CloseSign;
    const Ref<Object> hidden = opened ? m_CloseSign : m_OpenSign;
    // A status change can interrupt the last animation at any scale, so it is stopped and both
    // faces get their starting scales again.
    m_Change.Kill();
    hidden->SetLocalScale(m_DefaultScale);
    shown->SetLocalScale(0);

    m_Change = Sequence(Owner());
    m_Change.Append(Punch(*hidden))
        .Append(hidden->TweenScale(0, m_ScaleDuration).SetEase(Ease::Linear))
        .AppendCallback([shown, hidden] {
            // Both faces have a scale of 0 at this moment, so the swap itself cannot be seen.
            hidden->SetActive(false);
            shown->SetActive(true);
        })
        .Append(shown->TweenScale(m_DefaultScale, m_ScaleDuration).SetEase(Ease::Linear))
        .Append(Punch(*shown));
    Log::Info(" ================ ChangeSign =================== ");
}

Tween OpenCloseSignAnimation::Punch(Object& face) const {
    // The punch is relative to the full scale: a scale of 1 with a force of 0.15 swells by 0.15.
    return face.TweenPunchScale(m_DefaultScale * m_PunchForce, m_PunchDuration, 1).SetEase(Ease::Linear);
}

} // namespace tb

#pragma once

#include "platform/scene/Component.h"

namespace tb {

/// Swaps the faces of the open/closed sign when the store's status changes.
class OpenCloseSignAnimation final : public Component {
public:
    Ref<Object> m_OpenSign;
    Ref<Object> m_CloseSign;
    Vec3 m_DefaultScale{1};
    float m_PunchForce = 0.15f;    // a fraction of the full scale
    float m_PunchDuration = 0.15f; // seconds
    float m_ScaleDuration = 0.12f; // seconds

    void ChangeSign(bool opened);
    void LoadStoreStatusSign();

private:
    void Start() override;
    Tween Punch(Object& face) const;

    Sequence m_Change;
};

} // namespace tb

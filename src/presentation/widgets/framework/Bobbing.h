#pragma once

#include "platform/scene/Component.h"

namespace tb {

class Image;

/// Bobs its own rectangle up and down.
class MoveTopDown final : public Component {
    void OnEnable() override;
    void OnDisable() override { m_Bob.Kill(); }

    Tween m_Bob;
};

/// A button with a part that bobs and an outline that can be switched.
class AnimButtonFeatureBox final : public Component {
public:
    Ref<Object> outLine;
    Ref<Object> ogMove;
    Ref<Image> outLineBtn;

    void OnOutLine();
    void OffOutLine();

private:
    void OnEnable() override;
    void OnDisable() override { m_Bob.Kill(); }

    Tween m_Bob;
};

} // namespace tb

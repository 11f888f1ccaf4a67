#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UiRect.h"

namespace tb {

/// Narrows its rectangle, which hangs from its left edge, so that it ends short of another one further along the same
/// row, even one on another screen whose width follows its content.
class KeepsClear final : public Component {
public:
    Ref<UiRect> m_Other;
    float m_Widest = 0; // units
    float m_Gap = 0;    // units

private:
    void LateUpdate() override;
};

} // namespace tb

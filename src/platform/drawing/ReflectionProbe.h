#pragma once

#include "platform/scene/Component.h"

namespace tb {

/// A picture of the surroundings, taken from its object, that glass mirrors. The one enabled last is used.
class ReflectionProbe final : public Component {
public:
    /// Takes the picture anew when the next frame is drawn.
    void RenderProbe() { ++m_RenderCount; }
    /// How often that was asked for.
    int RenderCount() const { return m_RenderCount; }

private:
    void OnEnable() override;
    void OnDisable() override;

    int m_RenderCount = 0;
};

} // namespace tb

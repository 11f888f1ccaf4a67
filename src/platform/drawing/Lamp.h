#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace tb {

/// A source of light, for as long as it is enabled.
class Lamp final : public Component {
public:
    enum class Kind {
        Pool,       // lights what stands round and below it, on its own side of the walls; any number costs the same
        Sun,        // shines along its object's forward axis, out of doors
        Volumetric, // lights nothing but the haze, which glows when seen against its forward axis
    };

    Kind m_Kind = Kind::Pool;
    Color m_Color;
    float m_Intensity = 1;
    float m_Range = 5; // metres along the ground

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tb

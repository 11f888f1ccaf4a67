#pragma once

#include "platform/drawing/Lamp.h"

namespace tb {

/// Makes the lamp beside it, which lights the haze, copy the sun.
class VolumetricLightDirectionalSync final : public Component {
public:
    Ref<Lamp> directionalLight;

private:
    void OnEnable() override { fakeLight = Get<Lamp>(); }

    void LateUpdate() override {
        if (!directionalLight)
            return;
        Owner().SetRotation(directionalLight->Owner().Rotation());
        fakeLight->m_Color = directionalLight->m_Color;
        fakeLight->m_Intensity = directionalLight->m_Intensity;
    }

    Ref<Lamp> fakeLight;
};

} // namespace tb

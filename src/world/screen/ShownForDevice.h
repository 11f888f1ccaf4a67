#pragma once

#include "platform/input/Input.h"

namespace tb {

/// Shows another object only while the device used last is of one kind.
class ShownForDevice final : public Component {
public:
    ShownForDevice(InputDevice device, Ref<Object> target) : m_Device(device), m_Target(target) {}

private:
    void OnCreate() override {
        Input::OnDeviceChanged().Connect(this, &ShownForDevice::Follow);
        Follow(Input::LastDevice());
    }

    void Follow(InputDevice device) { m_Target->SetActive(device == m_Device); }

    InputDevice m_Device;
    Ref<Object> m_Target;
};

} // namespace tb

#pragma once

#include "platform/audio/IAudioDevice.h"
#include "platform/core/Signal.h"
#include "platform/scene/System.h"

namespace tb {

/// Listens from the main camera. Without a device the game runs silent.
class AudioSystem final : public SystemOf<AudioSystem> {
public:
    explicit AudioSystem(std::unique_ptr<IAudioDevice> device) : m_Device(std::move(device)) {}

    IAudioDevice* Device() const { return m_Device.get(); }
    void EndFrame() override;

    /// With the clip's name, also when there is no device.
    Signal<const std::string&> onPlayed;

private:
    std::unique_ptr<IAudioDevice> m_Device;
};

} // namespace tb

/*
 * EndFrame puts the device's listener at the main camera, with volume 0 while time is suspended.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/core/Time.h"
#include "platform/drawing/Camera.h"

namespace tb {

void AudioSystem::EndFrame() {
    if (!m_Device)
        return;
    const Camera camera = Camera::Main();
    m_Device->SetListener(camera.position, camera.rotation, Time::IsSuspended() ? 0 : 1);
}

} // namespace tb

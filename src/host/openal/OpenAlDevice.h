#pragma once

#include "platform/audio/IAudioDevice.h"

namespace tb {

/// Null when the machine has no audio device.
std::unique_ptr<IAudioDevice> OpenAudioDevice();

} // namespace tb

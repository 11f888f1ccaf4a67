#pragma once

#include "platform/scene/Object.h"

namespace tb {

class SFXInstance;

/// The `SFXManager`, with every effect and the music.
void BuildSounds();
/// The scanner's and the till's sounds, heard from this object.
SFXInstance& AddCounterSounds(Object& counter);

} // namespace tb

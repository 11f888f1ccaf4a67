#pragma once

#include "platform/scene/Template.h"

namespace tb {

/// A `CustomerSpeech` that floats over the head of the figure that it is spawned under.
Template SpeechBubbleTemplate();

} // namespace tb

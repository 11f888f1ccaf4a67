#pragma once

#include "platform/drawing/Renderer.h"

#include <memory>

namespace tb {

/// Draws with the OpenGL ES 3.0 context that is current, which must outlive it.
std::unique_ptr<Renderer> MakeGlesRenderer();

} // namespace tb

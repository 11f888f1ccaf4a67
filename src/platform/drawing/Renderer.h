#pragma once

#include "platform/drawing/Rgba.h"

#include <vector>

namespace tb {

class CanvasMesh;
class RenderScene;
struct Camera;

struct FrameFigures {
    int drawCalls = 0;
    int triangles = 0;
};

struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels; // rows from the top
};

/// The graphics device.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual FrameFigures Draw(RenderScene& scene, const Camera& camera, const CanvasMesh& overlay) = 0;
    /// Waits until the picture is complete.
    virtual void Finish() = 0;
    virtual Screenshot ReadBack() = 0;
};

} // namespace tb

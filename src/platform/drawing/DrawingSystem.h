#pragma once

#include "platform/drawing/CanvasMesh.h"
#include "platform/drawing/Renderer.h"
#include "platform/scene/System.h"

namespace tb {

/// Hands the scene to the renderer. A run that draws nothing has no such system, and its drawing components only keep
/// their values.
class DrawingSystem final : public SystemOf<DrawingSystem> {
public:
    explicit DrawingSystem(std::unique_ptr<Renderer> renderer);
    ~DrawingSystem() override;

    /// Drawn over the world, in pixels from the top left, and cleared after each picture. Fill it in the `Draw` of a
    /// system that was added earlier.
    CanvasMesh& Overlay() { return m_Overlay; }
    RenderScene& Scene() { return *m_Scene; }

    /// Of the last picture.
    FrameFigures Figures() const { return m_Figures; }
    void Finish() { m_Renderer->Finish(); }
    Screenshot ReadBack() { return m_Renderer->ReadBack(); }

private:
    void Draw() override;

    std::unique_ptr<Renderer> m_Renderer;
    std::unique_ptr<RenderScene> m_Scene;
    CanvasMesh m_Overlay;
    FrameFigures m_Figures;
};

} // namespace tb

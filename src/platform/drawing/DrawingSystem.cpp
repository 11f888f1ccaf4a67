/*
 * Refreshes the scene, hands it to the renderer with the main camera and the overlay, keeps the
 * returned figures, and empties the overlay for the next picture.
 */
#include "platform/drawing/DrawingSystem.h"

#include "platform/drawing/Camera.h"
#include "platform/drawing/RenderScene.h"

namespace tb {

DrawingSystem::DrawingSystem(std::unique_ptr<Renderer> renderer)
    : m_Renderer(std::move(renderer)), m_Scene(std::make_unique<RenderScene>()) {}

DrawingSystem::~DrawingSystem() = default;

void DrawingSystem::Draw() {
    m_Scene->Refresh();
    m_Figures = m_Renderer->Draw(*m_Scene, Camera::Main(), m_Overlay);
    m_Overlay.Clear();
}

} // namespace tb

#pragma once

#include "platform/core/Color.h"
#include "platform/scene/SceneSingleton.h"
#include "world/hints/Highlightable.h"

namespace tb {

class Outline;

/// Outlines the one object that the player is looking at.
class HighlightManager final : public SceneSingleton<HighlightManager> {
public:
    Color m_OutlineColor;

    /// Null removes the outline.
    void SetHighlight(Ref<Highlightable> highlightable);
    /// For an object that shows an outline of its own.
    void SetHighlight(Ref<Outline> outline, const Highlightable::Renderers& renderers);
    void AddOrRemoveRenderer(const Highlightable::Renderers& renderers, bool add);
    void AddRendererTarget(Ref<Outline> outline, Ref<MeshRenderer> renderer);

private:
    Ref<Highlightable> m_CurrentHighligtedObject;
};

} // namespace tb

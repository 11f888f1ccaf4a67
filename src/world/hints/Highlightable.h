#pragma once

#include "platform/scene/Component.h"

namespace tb {

class MeshRenderer;

/// The renderers that make up an object's outline. The list grows and shrinks with what the object holds.
class Highlightable final : public Component {
public:
    using Renderers = std::vector<Ref<MeshRenderer>>;

    Renderers m_RenderersToHighlight;

    const Renderers& RenderersToHighlight() const { return m_RenderersToHighlight; }
    void SetHighlighted(bool highlighted) { m_Highlighted = highlighted; }
    void AddOrRemoveRenderer(const Renderers& renderers, bool add);

private:
    bool m_Highlighted = false;
};

} // namespace tb

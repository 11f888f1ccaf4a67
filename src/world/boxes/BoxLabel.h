#pragma once

#include "platform/drawing/MeshRenderer.h"

namespace tb {

struct ProductSO;

/// The product's icon, printed on a closed box.
class BoxLabel final : public Component {
public:
    Ref<MeshRenderer> m_Renderer;
    /// Answers the same mesh for the same product, so that all its boxes draw together.
    std::function<MeshPtr(const ProductSO&)> m_MeshOf;

    void Show(const ProductSO& product) { m_Renderer->SetMesh(m_MeshOf(product)); }
};

} // namespace tb

#pragma once

#include "platform/drawing/Material.h"
#include "platform/drawing/Mesh.h"
#include "platform/scene/Component.h"

namespace tb {

struct RenderBatch;

/// Shows one mesh at its object's pose. All that share a mesh and a material take one draw call, whatever their tints.
class MeshRenderer final : public Component {
public:
    /// A null material is the default one; a null mesh shows nothing.
    explicit MeshRenderer(MeshPtr mesh = {}, MaterialPtr material = {}, Color tint = kWhite);

    const MeshPtr& Mesh() const { return m_Mesh; }
    void SetMesh(MeshPtr mesh);
    const MaterialPtr& Material() const { return m_Material; }
    void SetMaterial(MaterialPtr material);
    Color Tint() const { return m_Tint; }
    void SetTint(Color tint);

    Bounds WorldBounds() const;

private:
    friend class RenderScene;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void Rebatch();

    MeshPtr m_Mesh;
    MaterialPtr m_Material;
    Color m_Tint;
    RenderBatch* m_Batch = nullptr; // null while nothing draws it
    std::size_t m_Slot = 0;
};

} // namespace tb

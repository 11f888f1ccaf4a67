/*
 * Keeps a renderer's place in the current RenderScene in step with its mesh, material, tint and
 * pose. A new mesh or material goes through Rebatch, which leaves the old batch and joins again,
 * while a new tint or a move only marks the existing entry stale.
 */
#include "platform/drawing/MeshRenderer.h"

#include "platform/drawing/RenderScene.h"

namespace tb {

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material, Color tint)
    : m_Mesh(std::move(mesh)), m_Material(material ? std::move(material) : Material::Default()), m_Tint(tint) {}

void MeshRenderer::SetMesh(MeshPtr mesh) {
    if (mesh == m_Mesh)
        return;
    m_Mesh = std::move(mesh);
    Rebatch();
}

void MeshRenderer::SetMaterial(MaterialPtr material) {
    if (!material)
        material = Material::Default();
    if (material == m_Material)
        return;
    m_Material = std::move(material);
    Rebatch();
}

void MeshRenderer::SetTint(Color tint) {
    m_Tint = tint;
    OnMoved();
}

Bounds MeshRenderer::WorldBounds() const { return (m_Mesh ? m_Mesh->bounds : Bounds{}).Transformed(Owner().Matrix()); }

void MeshRenderer::OnEnable() {
    RenderScene* scene = RenderScene::Current();
    // Without a mesh nothing is added; a later SetMesh gets here again through Rebatch.
    if (!scene || !m_Mesh)
        return;
    WatchPose();
    scene->Add(*this);
}

void MeshRenderer::OnDisable() {
    if (m_Batch)
        RenderScene::Current()->Remove(*this);
}

void MeshRenderer::OnMoved() {
    // Both flags are set, the entry's own and the batch's.
    if (m_Batch)
        m_Batch->hasStale = m_Batch->entries[m_Slot].stale = true;
}

void MeshRenderer::Rebatch() {
    OnDisable();
    if (IsRunning())
        OnEnable();
}

} // namespace tb

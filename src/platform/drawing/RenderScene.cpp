/*
 * Groups mesh renderers into batches by mesh and material, with a world-space copy of each one's
 * pose, tint and bounds. Adding and removing only edit the lists; `Refresh` later does the matrix
 * work for stale entries. A renderer stores its batch and slot, which must match its place in
 * `entries`.
 */
#include "platform/drawing/RenderScene.h"

#include "platform/drawing/DrawingSystem.h"
#include "platform/drawing/MeshRenderer.h"

namespace tb {
namespace {

void RefreshEntry(RenderBatch::Entry& entry, const Bounds& local) {
    const Mat4& matrix = entry.renderer->Owner().Matrix();
    const Vec3 half = local.Size() * 0.5f;
    entry.instance = MeshInstance::Of(matrix, entry.renderer->Tint());
    entry.center = matrix * Vec4(local.Center(), 1);
    // Absolute columns give the upright box around the turned one: after a quarter turn about y,
    // half sizes (1, 2, 3) become (3, 2, 1).
    entry.extent = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    entry.stale = false;
}

} // namespace

MeshInstance MeshInstance::Of(const Mat4& matrix, Rgba tint) {
    const Mat4 rows = glm::transpose(matrix);
    return {{rows[0], rows[1], rows[2]}, tint};
}

RenderScene* RenderScene::Current() {
    DrawingSystem* drawing = DrawingSystem::TryInstance();
    return drawing ? &drawing->Scene() : nullptr;
}

void RenderScene::Add(MeshRenderer& renderer) {
    RenderBatch*& batch = m_BatchByKey[{renderer.m_Mesh.get(), renderer.m_Material.get()}];
    if (!batch)
        batch = m_Batches.emplace_back(std::make_unique<RenderBatch>(renderer.m_Mesh, renderer.m_Material)).get();
    renderer.m_Batch = batch;
    renderer.m_Slot = batch->entries.size();
    batch->entries.push_back({.renderer = &renderer});
    batch->hasStale = true;
}

void RenderScene::Remove(MeshRenderer& renderer) {
    std::vector<RenderBatch::Entry>& entries = std::exchange(renderer.m_Batch, nullptr)->entries;
    // The last entry fills the gap, so its renderer takes over the slot. Order within a batch is
    // not kept.
    entries.back().renderer->m_Slot = renderer.m_Slot;
    entries[renderer.m_Slot] = entries.back();
    entries.pop_back();
}

void RenderScene::Refresh() {
    std::erase_if(m_Batches, [this](const std::unique_ptr<RenderBatch>& batch) {
        // The key goes while the batch still owns its mesh and material; left behind, it would
        // lead to a freed batch.
        return batch->entries.empty() && m_BatchByKey.erase({batch->mesh.get(), batch->material.get()}) > 0;
    });
    for (const auto& batch : m_Batches) {
        if (!std::exchange(batch->hasStale, false))
            continue;
        for (RenderBatch::Entry& entry : batch->entries) {
            if (entry.stale)
                RefreshEntry(entry, batch->mesh->bounds);
        }
    }
}

} // namespace tb

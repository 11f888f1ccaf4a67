#include "platform/drawing/DrawList.h"

#include "platform/drawing/ContactShadow.h"
#include "platform/drawing/Outline.h"

namespace tb {
namespace {

DrawList::Stage StageOf(const Material& material) {
    using enum DrawList::Stage;
    if (material.throughWalls)
        return ThroughWalls;
    if (material.surface == Material::Surface::Opaque)
        return Opaque;
    return material.surface == Material::Surface::Decal ? Decals : Blended;
}

bool IsWithin(const RenderBatch::Entry& entry, const Bounds& bounds) {
    return glm::all(glm::lessThan(glm::abs(entry.center - bounds.Center()) + entry.extent, bounds.Size() * 0.5f));
}

} // namespace

void DrawList::Gather(const RenderScene& scene, const View& view) {
    m_Items.clear();
    m_Instances.clear();
    const Frustum frustum(view.viewProjection);
    for (const auto& batch : scene.Batches())
        Gather(*batch, view, frustum);
    std::ranges::sort(m_Items, {}, [](const Item& item) { return std::tuple(item.stage, item.order, item.firstInstance); });
}

void DrawList::Gather(const RenderBatch& batch, const View& view, const Frustum& frustum) {
    const int first = int(m_Instances.size());
    float nearest = std::numeric_limits<float>::max(); // squared
    float size = 0;
    for (const RenderBatch::Entry& entry : batch.entries) {
        const float range = SquaredLength(entry.center - view.eye);
        if (SquaredLength(entry.extent) <= range * view.smallest * view.smallest ||
            !frustum.Sees(entry.center, entry.extent) || (view.hidden && IsWithin(entry, *view.hidden)))
            continue;
        m_Instances.push_back(entry.instance);
        if (range < nearest) {
            nearest = range;
            size = glm::length(entry.extent);
        }
    }
    const int count = int(m_Instances.size()) - first;
    if (count == 0)
        return;
    // Solid things go near to far, with walls and floors after what stands before them; see-through ones far to near.
    const Stage stage = StageOf(*batch.material);
    const float order = (std::sqrt(nearest) + size) * (stage == Stage::Opaque ? 1.0f : -1.0f);
    m_Items.push_back({&batch.mesh, batch.material.get(), first, count, stage, order});
}

std::optional<Bounds> DrawList::Gather(const Outline& outline) {
    m_Items.clear();
    m_Instances.clear();
    m_Targets.clear();
    for (const Ref<MeshRenderer>& target : outline.Targets()) {
        if (target && target->IsRunning() && target->Mesh() && !IsContactShadow(*target))
            m_Targets.push_back(target.Get());
    }
    std::ranges::sort(m_Targets, {}, [](const MeshRenderer* target) { return target->Mesh().get(); });

    std::optional<Bounds> around;
    for (const MeshRenderer* target : m_Targets) {
        if (m_Items.empty() || *m_Items.back().mesh != target->Mesh())
            m_Items.push_back({&target->Mesh(), target->Material().get(), int(m_Instances.size()), 0});
        ++m_Items.back().instanceCount;
        m_Instances.push_back(MeshInstance::Of(target->Owner().Matrix(), kWhite));
        const Bounds bounds = target->WorldBounds();
        around = around ? Bounds{glm::min(around->min, bounds.min), glm::max(around->max, bounds.max)} : bounds;
    }
    return around;
}

std::span<const DrawList::Item> DrawList::Items(Stage stage) const {
    return std::ranges::equal_range(m_Items, stage, {}, &Item::stage);
}

} // namespace tb

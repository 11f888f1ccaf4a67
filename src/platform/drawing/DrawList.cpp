/*
 * Turns a scene's batches, or an outline's targets, into draw items that refer to shared lists of
 * instances. For a scene it maps the occluders, drops the entries that are not seen, sets small
 * parts aside, merges those into a pool in world space and sorts the items by stage and order.
 * Items hold indices into this list and plain pointers to meshes and materials, so they are good
 * only until the next Clear or Gather and while those objects live.
 */
#include "platform/drawing/DrawList.h"

#include "platform/drawing/ContactShadow.h"
#include "platform/drawing/Outline.h"

namespace tb {
namespace {

DrawList::Stage StageOf(const Material& material) {
    using enum DrawList::Stage;
    // Tested first, so it outranks the surface.
    if (material.throughWalls)
        return ThroughWalls;
    if (material.surface == Material::Surface::Opaque)
        return Opaque;
    return material.surface == Material::Surface::Decal ? Decals : Blended;
}

bool IsWithin(const RenderBatch::Entry& entry, const Bounds& bounds) {
    // The whole box must lie inside: one that reaches 1.5 from the middle of bounds 4 wide passes,
    // since 1.5 < 2.
    return glm::all(glm::lessThan(glm::abs(entry.center - bounds.Center()) + entry.extent, bounds.Size() * 0.5f));
}

/// Solid things that hide others go first, then the small things, then the floors and walls behind them all, each near
/// to far. See-through things go far to near.
float OrderOf(DrawList::Stage stage, const Mesh& mesh, float range, float size) {
    constexpr float kRoomSized = 2.5f; // metres
    constexpr float kRank = 1000;
    // The sort is ascending, so the negative sign puts the farthest first.
    if (stage != DrawList::Stage::Opaque)
        return -(range + size);
    // An occluder of size 2 at 30 m gets 32, a small thing of size 1 at 5 m gets 1006 and a floor
    // of size 8 at 1 m gets 2009. The groups stay apart while range plus size is below 1000.
    return range + size + kRank * (size > kRoomSized ? 2.0f : mesh.occluders.empty() ? 1.0f : 0.0f);
}

bool IsWorthPooling(const DrawList::Item& item) {
    constexpr int kMostTriangles = 240;
    const Mesh& mesh = **item.mesh;
    // Pooling gives up the order by distance among instances, which blended things need.
    const bool anyOrder =
        item.stage == DrawList::Stage::Decals || (item.stage == DrawList::Stage::Opaque && mesh.occluders.empty());
    // All instances count together: a mesh of 12 triangles is pooled with up to 20 of them.
    return anyOrder && mesh.TriangleCount() * item.instanceCount <= kMostTriangles;
}

Vec3 Transformed(const MeshInstance& instance, Vec4 v) {
    return {glm::dot(instance.rows[0], v), glm::dot(instance.rows[1], v), glm::dot(instance.rows[2], v)};
}

} // namespace

void DrawList::Clear() {
    m_Items.clear();
    m_SmallParts.clear();
    m_Instances.clear();
    m_Pool.vertices.clear();
    m_Pool.indices.clear();
}

void DrawList::Gather(const RenderScene& scene, const View& view) {
    Clear();
    const Frustum frustum(view.viewProjection);
    // Must be complete before any batch is gathered, since each entry is tested against it.
    if (view.occludes)
        MapOccluders(scene, view, frustum);
    for (const auto& batch : scene.Batches())
        Gather(*batch, view, frustum);
    // Adds items, so it has to come before the sort. Sorting moves only items; the instances they
    // index stay in place.
    PoolSmallParts();
    // Pooled items share one instance, and pooled decals share order 0 too, so the first index is
    // what keeps them in the order they were built.
    std::ranges::sort(m_Items, {}, [](const Item& item) {
        return std::tuple(item.stage, item.order, item.firstInstance, item.pooled.firstIndex);
    });
}

void DrawList::MapOccluders(const RenderScene& scene, const View& view, const Frustum& frustum) {
    m_Occlusion.Clear(view.viewProjection);
    for (const auto& batch : scene.Batches()) {
        const std::vector<Vec3>& corners = batch->mesh->occluders;
        if (corners.empty() || StageOf(*batch->material) != Stage::Opaque)
            continue;
        for (const RenderBatch::Entry& entry : batch->entries) {
            if (!frustum.Sees(entry.center, entry.extent))
                continue;
            const auto corner = [&](std::size_t i) { return Transformed(entry.instance, {corners[i], 1}); };
            for (std::size_t i = 0; i < corners.size(); i += 3)
                m_Occlusion.AddTriangle(corner(i), corner(i + 1), corner(i + 2));
        }
    }
}

void DrawList::Gather(const RenderBatch& batch, const View& view, const Frustum& frustum) {
    const Stage stage = StageOf(*batch.material);
    // What shows through walls must not be dropped for being behind one.
    const bool occludes = view.occludes && stage != Stage::ThroughWalls;
    m_Seen.clear();
    for (const RenderBatch::Entry& entry : batch.entries) {
        // Ranges stay squared here, and the size test squares its other side to match. With
        // `smallest` at 0.01, an entry whose extent has length 0.2 drops out at 20 m.
        const float range = SquaredLength(entry.center - view.eye);
        if (SquaredLength(entry.extent) > range * view.smallest * view.smallest &&
            frustum.Sees(entry.center, entry.extent) && !(view.hidden && IsWithin(entry, *view.hidden)) &&
            !(occludes && m_Occlusion.Hides(entry.center, entry.extent)))
            m_Seen.push_back({stage == Stage::Opaque ? range : -range, &entry});
    }
    if (m_Seen.empty())
        return;

    std::ranges::sort(m_Seen, {}, &Seen::range);
    // Ranges of stages other than Opaque were negated to sort far to near, so their nearest entry
    // is at the back. The whole batch is ordered by its nearest entry.
    const Seen& nearest = stage == Stage::Opaque ? m_Seen.front() : m_Seen.back();
    const float order =
        OrderOf(stage, *batch.mesh, std::sqrt(std::abs(nearest.range)), glm::length(nearest.entry->extent));
    // Made before the instances are pushed, so that the current size is the index of the first
    // one.
    const Item item{&batch.mesh, batch.material.get(), int(m_Instances.size()), int(m_Seen.size()), stage, order};
    for (const Seen& seen : m_Seen)
        m_Instances.push_back(seen.entry->instance);
    if (!IsWorthPooling(item))
        return m_Items.push_back(item);
    // Each part goes separately, because parts of one mesh can differ in texture.
    for (std::size_t part = 0; part < batch.mesh->parts.size(); ++part)
        m_SmallParts.push_back({item, part});
}

// A decal's later parts lie on its earlier ones, so all first parts go first.
void DrawList::PoolSmallParts() {
    // Parts that can share an item must end up side by side, since the loop below compares only
    // with the last item.
    std::ranges::sort(m_SmallParts, {}, [](const SmallPart& small) {
        const Item& item = small.item;
        return std::tuple(item.material, small.index, small.Part().texture.get(), item.order, item.firstInstance);
    });
    // Pooled vertices already carry their pose and tint, so they are drawn with an identity matrix
    // and white, or both would apply twice.
    const int unmoved = int(m_Instances.size());
    m_Instances.push_back(MeshInstance::Of(Mat4(1), kWhite));
    for (const SmallPart& small : m_SmallParts) {
        const Item& item = small.item;
        const TexturePtr& texture = small.Part().texture;
        const Item* last = m_Items.empty() ? nullptr : &m_Items.back();
        // An item with a mesh came from Gather and cannot be extended. Otherwise a new item opens
        // when the material or texture changes.
        if (!last || last->mesh || last->material != item.material || last->pooled.texture != texture) {
            // The parts are sorted by order within a material, index and texture, so an opaque
            // item takes the order of the first part that opens it.
            const float order = item.stage == Stage::Opaque ? item.order : 0;
            m_Items.push_back({nullptr,
                               item.material,
                               unmoved,
                               1,
                               item.stage,
                               order,
                               {texture, std::uint32_t(m_Pool.indices.size())}});
        }
        for (const MeshInstance& instance : Instances().subspan(item.firstInstance, item.instanceCount))
            AddToPool(**item.mesh, small.Part(), instance);
        // Looked up again, because adding an item may have moved the others and left `last`
        // dangling.
        Mesh::Part& pooled = m_Items.back().pooled;
        pooled.indexCount = std::uint32_t(m_Pool.indices.size()) - pooled.firstIndex;
    }
}

void DrawList::AddToPool(const Mesh& mesh, const Mesh::Part& part, const MeshInstance& instance) {
    // Indices go in before the vertices, while the pool's size is still the offset: with 100
    // vertices there, index 3 becomes 103. The whole vertex list follows, so one offset fits every
    // index.
    for (const std::uint32_t index : std::span(mesh.indices).subspan(part.firstIndex, part.indexCount))
        m_Pool.indices.push_back(std::uint32_t(m_Pool.vertices.size()) + index);
    for (MeshVertex vertex : mesh.vertices) {
        vertex.position = Transformed(instance, {vertex.position, 1});
        // The 0 leaves the translation out, since a normal is a direction.
        vertex.normal = Transformed(instance, {vertex.normal, 0});
        if (vertex.tinted)
            vertex.color = vertex.color.ToColor() * instance.tint.ToColor();
        m_Pool.vertices.push_back(vertex);
    }
}

std::optional<Bounds> DrawList::Gather(const Outline& outline) {
    Clear();
    m_Targets.clear();
    for (const Ref<MeshRenderer>& target : outline.Targets()) {
        // Shadows are left out, or the outline would run around the patch on the floor as well.
        if (target && target->IsRunning() && target->Mesh() && !IsContactShadow(*target))
            m_Targets.push_back(target.Get());
    }
    // Targets with the same mesh come together, so that each mesh needs one item.
    std::ranges::sort(m_Targets, {}, [](const MeshRenderer* target) { return target->Mesh().get(); });

    std::optional<Bounds> around;
    for (const MeshRenderer* target : m_Targets) {
        // A new item starts with no instances, and the line below counts each target in. Its
        // material is that of the first target with this mesh.
        if (m_Items.empty() || *m_Items.back().mesh != target->Mesh())
            m_Items.push_back({&target->Mesh(), target->Material().get(), int(m_Instances.size()), 0});
        ++m_Items.back().instanceCount;
        m_Instances.push_back(MeshInstance::Of(target->Owner().Matrix(), kWhite));
        const Bounds bounds = target->WorldBounds();
        around = around ? Bounds{glm::min(around->min, bounds.min), glm::max(around->max, bounds.max)} : bounds;
    }
    // Nothing when no target was left to draw.
    return around;
}

// A binary search, which works because Gather sorted the items by stage first.
std::span<const DrawList::Item> DrawList::Items(Stage stage) const {
    return std::ranges::equal_range(m_Items, stage, {}, &Item::stage);
}

} // namespace tb

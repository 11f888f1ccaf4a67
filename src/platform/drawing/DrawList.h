#pragma once

#include "platform/drawing/Frustum.h"
#include "platform/drawing/OcclusionMap.h"
#include "platform/drawing/RenderScene.h"

#include <optional>

namespace tb {

/// What one view shows, in the order of drawing.
class DrawList {
public:
    enum class Stage { Opaque, Decals, Blended, ThroughWalls };

    /// Copies of one mesh, which take one call for each of its parts.
    struct Item {
        const MeshPtr* mesh; // null for a range of the pooled triangles
        const Material* material;
        int firstInstance;
        int instanceCount;
        Stage stage = Stage::Opaque;
        float order = 0;
        Mesh::Part pooled = {};
    };

    struct View {
        Mat4 viewProjection;
        Vec3 eye;
        /// Leaves out what is smaller than this share of its distance.
        float smallest = 0;
        /// Leaves out what stands wholly within.
        std::optional<Bounds> hidden;
        /// Leaves out what stands behind large opaque faces. Only for a view in perspective.
        bool occludes = false;
    };

    void Gather(const RenderScene& scene, const View& view);
    /// The shown targets of an outline. Answers the box around them, if there are any.
    std::optional<Bounds> Gather(const Outline& outline);

    std::span<const Item> Items(Stage stage) const;
    std::span<const MeshInstance> Instances() const { return m_Instances; }
    /// Small meshes of which few are in view, such as the stickers on boxes, copied into world space so that they share
    /// calls.
    const Mesh& Pool() const { return m_Pool; }

private:
    struct Seen {
        float range; // squared
        const RenderBatch::Entry* entry;
    };

    struct SmallPart {
        Item item;
        std::size_t index;

        const Mesh::Part& Part() const { return (*item.mesh)->parts[index]; }
    };

    void Clear();
    void MapOccluders(const RenderScene& scene, const View& view, const Frustum& frustum);
    void Gather(const RenderBatch& batch, const View& view, const Frustum& frustum);
    void PoolSmallParts();
    void AddToPool(const Mesh& mesh, const Mesh::Part& part, const MeshInstance& instance);

    std::vector<Item> m_Items;
    std::vector<SmallPart> m_SmallParts;
    std::vector<MeshInstance> m_Instances;
    Mesh m_Pool;
    OcclusionMap m_Occlusion;
    std::vector<Seen> m_Seen;
    std::vector<const MeshRenderer*> m_Targets;
};

} // namespace tb

#pragma once

#include "platform/drawing/Frustum.h"
#include "platform/drawing/RenderScene.h"

#include <optional>

namespace tb {

/// What one view shows, in the order of drawing.
class DrawList {
public:
    enum class Stage { Opaque, Decals, Blended, ThroughWalls };

    /// Copies of one mesh that are drawn with one call.
    struct Item {
        const MeshPtr* mesh;
        const Material* material;
        int firstInstance;
        int instanceCount;
        Stage stage = Stage::Opaque;
        float order = 0;
    };

    struct View {
        Mat4 viewProjection;
        Vec3 eye;
        /// Leaves out what is smaller than this share of its distance.
        float smallest = 0;
        /// Leaves out what stands wholly within.
        std::optional<Bounds> hidden;
    };

    void Gather(const RenderScene& scene, const View& view);
    /// The shown targets of an outline. Answers the box around them, if there are any.
    std::optional<Bounds> Gather(const Outline& outline);

    std::span<const Item> Items(Stage stage) const;
    std::span<const MeshInstance> Instances() const { return m_Instances; }

private:
    void Gather(const RenderBatch& batch, const View& view, const Frustum& frustum);

    std::vector<Item> m_Items;
    std::vector<MeshInstance> m_Instances;
    std::vector<const MeshRenderer*> m_Targets;
};

} // namespace tb

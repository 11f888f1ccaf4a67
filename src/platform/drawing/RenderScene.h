#pragma once

#include "platform/drawing/Material.h"
#include "platform/drawing/Mesh.h"

#include <map>

namespace tb {

class CanvasRenderer;
class Lamp;
class MeshRenderer;
class Outline;
class ReflectionProbe;
class Sky;

/// One copy of a mesh, as the device takes it.
struct MeshInstance {
    Vec4 rows[3]; // of the matrix from local to world space
    Rgba tint;

    static MeshInstance Of(const Mat4& matrix, Rgba tint);
};

/// The renderers that share a mesh and a material.
struct RenderBatch {
    struct Entry {
        Vec3 center; // of the world bounds
        Vec3 extent;
        bool stale = true;
        MeshInstance instance;
        MeshRenderer* renderer = nullptr;
    };

    MeshPtr mesh;
    MaterialPtr material;
    std::vector<Entry> entries;
    bool hasStale = false;
};

/// All that is enabled and can be drawn. Components enter and leave it themselves.
class RenderScene {
public:
    /// Null when nothing draws.
    static RenderScene* Current();

    std::vector<Lamp*> lamps;
    std::vector<Sky*> skies;
    std::vector<ReflectionProbe*> probes;
    std::vector<Outline*> outlines;
    std::vector<CanvasRenderer*> canvases;
    bool mountedCanvasesChanged = false;

    template <class T> static void Enter(std::vector<T*> RenderScene::* list, T* member) {
        if (RenderScene* scene = Current())
            (scene->*list).push_back(member);
    }
    template <class T> static void Leave(std::vector<T*> RenderScene::* list, T* member) {
        if (RenderScene* scene = Current())
            std::erase(scene->*list, member);
    }

    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    /// Reads the poses of what moved, and drops empty batches.
    void Refresh();
    const std::vector<std::unique_ptr<RenderBatch>>& Batches() const { return m_Batches; }

private:
    using Key = std::pair<const Mesh*, const Material*>;

    std::vector<std::unique_ptr<RenderBatch>> m_Batches;
    std::map<Key, RenderBatch*> m_BatchByKey;
};

} // namespace tb

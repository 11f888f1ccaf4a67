#pragma once

#include "host/gles/Device.h"
#include "host/gles/Program.h"
#include "platform/drawing/DrawList.h"
#include "platform/drawing/Quality.h"

namespace tb {

/// Draws a `DrawList` with instancing.
class MeshPass {
public:
    explicit MeshPass(Device& device) : m_Device(device) {}

    /// The list must stay as it is until the last draw.
    void Load(const DrawList& list);
    void Draw(DrawList::Stage stage, Quality quality);
    /// The opaque stage in plain white.
    void DrawSilhouettes();

private:
    void Bind(const DrawList::Item& item);
    void DrawItem(const DrawList::Item& item, Quality quality);
    const Program& ProgramFor(Material::Surface surface, bool textured, Quality quality);

    Device& m_Device;
    const DrawList* m_List = nullptr;
    gl::Buffer m_Instances;
    MeshBuffers m_Pool;
    std::map<std::tuple<Material::Surface, bool, Quality>, Program> m_Programs;
    std::optional<Program> m_Silhouette;
};

} // namespace tb

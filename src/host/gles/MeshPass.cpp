/*
 * Uploads a list's instances and pooled geometry once, then draws its stages from them, one
 * instanced call for each part of an item. Load must precede the draws, since the list is kept by
 * pointer. Each stage sets its own depth, blending and offset state, while the silhouettes leave
 * depth to the caller. Shader variants are compiled when first needed and kept.
 */
#include "host/gles/MeshPass.h"

#include "host/gles/Shaders.h"

namespace tb {
namespace {

using Surface = Material::Surface;
using Stage = DrawList::Stage;

// Locations 5 to 8 are a_Row0, a_Row1, a_Row2 and a_Tint in the shaders' common part; the two must
// change together.
constexpr GLuint kFirstInstanceAttribute = 5;

std::string DefinesFor(Surface surface, bool textured, Quality quality) {
    // These two surfaces compute their colour without the lamps or the sun, so the finer variants
    // would only cost time.
    const bool lit = surface != Surface::Hologram && surface != Surface::Additive;
    const std::pair<const char*, bool> switches[]{
        {"TEXTURED", textured},
        {"PER_PIXEL", lit && quality != Quality::Low},
        {"SHADOWS", lit && quality == Quality::High},
        {"BLENDED", surface != Surface::Opaque},
        {"GLASS", surface == Surface::Glass},
        {"ADDITIVE", surface == Surface::Additive},
        {"HOLOGRAM", surface == Surface::Hologram},
    };
    std::string defines;
    for (const auto& [name, on] : switches)
        defines += on ? std::string("#define ") + name + '\n' : "";
    return defines;
}

} // namespace

void MeshPass::Load(const DrawList& list) {
    m_List = &list;
    gl::Upload(GL_ARRAY_BUFFER, m_Instances, list.Instances(), GL_STREAM_DRAW);
    m_Pool.Upload(list.Pool(), GL_STREAM_DRAW);
}

void MeshPass::Draw(Stage stage, Quality quality) {
    glEnable(GL_CULL_FACE);
    gl::Switch(GL_DEPTH_TEST, stage != Stage::ThroughWalls);
    gl::Switch(GL_BLEND, stage != Stage::Opaque);
    gl::Switch(GL_POLYGON_OFFSET_FILL, stage == Stage::Decals);
    // Only solids write depth. A see-through mesh that did would hide whatever is drawn behind it
    // later.
    glDepthMask(stage == Stage::Opaque);
    for (const DrawList::Item& item : m_List->Items(stage))
        DrawItem(item, quality);
}

void MeshPass::DrawSilhouettes() {
    if (!m_Silhouette)
        m_Silhouette.emplace(Shaders::kSilhouette);
    m_Silhouette->Use();
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Parts differ by texture, which does not matter here, so a whole mesh goes out in one call.
    // Depth testing stays as the caller left it: on for shadows, off for the outline mask.
    for (const DrawList::Item& item : m_List->Items(Stage::Opaque)) {
        Bind(item);
        if (item.mesh)
            m_Device.DrawIndexed(0, std::uint32_t((*item.mesh)->indices.size()), item.instanceCount);
        else
            m_Device.DrawIndexed(item.pooled.firstIndex, item.pooled.indexCount, item.instanceCount);
    }
}

// OpenGL ES 3.0 has no first instance, so the attributes are pointed at it.
void MeshPass::Bind(const DrawList::Item& item) {
    item.mesh ? m_Device.Bind(*item.mesh) : m_Pool.Bind();
    glBindBuffer(GL_ARRAY_BUFFER, m_Instances);
    for (GLuint i = 0; i < 4; ++i) {
        // Three rows of four floats, then four bytes of tint, 16 bytes apart. For an item whose
        // first instance is 2, the tint starts at 2 * sizeof(MeshInstance) + 48. The pointers
        // belong to the vertex array just bound, so they are set again for each item.
        gl::Attribute(kFirstInstanceAttribute + i, 4, i < 3 ? GL_FLOAT : GL_UNSIGNED_BYTE, sizeof(MeshInstance),
                      item.firstInstance * sizeof(MeshInstance) + i * sizeof(Vec4));
        glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
    }
}

void MeshPass::DrawItem(const DrawList::Item& item, Quality quality) {
    const Material& material = *item.material;
    Bind(item);
    for (const Mesh::Part& part : item.mesh ? std::span((*item.mesh)->parts) : std::span(&item.pooled, 1)) {
        // The material's texture takes precedence over the part's own. The second value given to
        // Use tells the shader that it covers the whole mesh, whatever the vertices' flags say.
        const TexturePtr& texture = material.texture ? material.texture : part.texture;
        const bool textured = texture && material.surface != Surface::Hologram;
        if (textured)
            m_Device.Bind(texture, quality == Quality::Low ? Device::Filter::Fast : Device::Filter::Smooth);
        // What ignores all light gains nothing from the finer shaders.
        ProgramFor(material.surface, textured, material.glow >= 1 ? Quality::Low : quality)
            .Use(material.color, {material.glow, material.texture != nullptr, 0, 0});
        m_Device.DrawIndexed(part.firstIndex, part.indexCount, item.instanceCount);
    }
}

const Program& MeshPass::ProgramFor(Surface surface, bool textured, Quality quality) {
    const std::tuple key(surface, textured, quality);
    if (const auto found = m_Programs.find(key); found != m_Programs.end())
        return found->second;
    // Built in place, as a Program cannot be copied. Later insertions into the map leave the
    // returned reference valid.
    return m_Programs.try_emplace(key, Shaders::kSurface, DefinesFor(surface, textured, quality)).first->second;
}

} // namespace tb

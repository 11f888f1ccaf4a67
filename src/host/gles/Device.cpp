/*
 * Keeps copies of textures and meshes on the GPU and counts what is drawn. Binding uploads a
 * texture or mesh at first use; later binds of a texture send only the regions it reports as
 * changed. BeginFrame starts the count again and drops copies whose source is gone, which the weak
 * references in the caches reveal. The draw methods use the program and bindings in force at the
 * time, so those have to be set first.
 */
#include "host/gles/Device.h"

#include <bit>

namespace tb {
namespace {

constexpr int kMostMipmaps = 5;
// A multiple of every cell size in UploadRegion, so that bands do not overlap when widened to
// whole cells.
constexpr int kBand = 1 << kMostMipmaps; // rows uploaded at a time, so that an atlas needs no second copy
constexpr float kAnisotropy = 8;
// A software renderer rasterises only once it is flushed, on threads of its own, while the calling thread alone runs
// the vertex shaders. Flushing this often lets the two overlap instead of taking turns.
constexpr int kTrianglesPerFlush = 10'000;

// Counts the levels below the full size, the shorter side deciding: 20 pixels halve 4 times down
// to 1, and 256 would allow 8 but stop at 5.
int MipmapsOf(const Texture& texture) {
    return std::min(int(std::bit_width(unsigned(std::min(texture.Width(), texture.Height())))) - 1, kMostMipmaps);
}

Rgba Mean(Rgba a, Rgba b, Rgba c, Rgba d) {
    const auto mean = [&](std::uint8_t Rgba::* channel) {
        // Adding 2 rounds to the nearest: 1, 1, 2, 2 give 2. The sum is an int, so four bytes
        // cannot overflow it.
        return std::uint8_t((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
    };
    return {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
}

// The mipmaps are made here, as the driver would redo a whole atlas for each new glyph.
void UploadRegion(Texture& texture, PixelRect changed) {
    const int mipmaps = MipmapsOf(texture);
    // One pixel of the smallest mipmap covers a cell, so the region grows to whole cells and each
    // mean has all its pixels. With cells of 32, x = 40 and a width of 10 become 32 to 64.
    const int cell = 1 << mipmaps;
    const int left = changed.x / cell * cell;
    const int top = changed.y / cell * cell;
    // Cut off at the edge of the texture, whose size need not be a multiple of the cell.
    int width = std::min((changed.x + changed.width + cell - 1) / cell * cell, texture.Width()) - left;
    int height = std::min((changed.y + changed.height + cell - 1) / cell * cell, texture.Height()) - top;

    std::vector<Rgba> pixels;
    pixels.reserve(std::size_t(width) * std::size_t(height));
    for (int y = top; y < top + height; ++y) {
        const std::span<const Rgba> row = texture.Pixels().subspan(y * texture.Width() + left, width);
        pixels.insert(pixels.end(), row.begin(), row.end());
    }
    // A region cut off at the edge can shrink to nothing before the last level, which ends the
    // loop.
    for (int level = 0; level <= mipmaps && width > 0 && height > 0; ++level, width /= 2, height /= 2) {
        glTexSubImage2D(GL_TEXTURE_2D, level, left >> level, top >> level, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.data());
        for (int y = 0; y < height / 2; ++y) {
            for (int x = 0; x < width / 2; ++x) {
                // The block starts at row 2y and column 2x. Its mean is written no further on than
                // the block itself, so halving in place does not spoil pixels still to be read.
                const Rgba* block = &pixels[2 * (y * width + x)];
                pixels[y * (width / 2) + x] = Mean(block[0], block[1], block[width], block[width + 1]);
            }
        }
    }
}

} // namespace

// Needs a current GL context, as it asks for the renderer's name and sets up samplers.
Device::Device()
    : m_IsSoftware(std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe")) {
    const bool anisotropic = !m_IsSoftware && epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic");
    // Filter and wrapping live in samplers rather than textures, so one texture can be drawn with
    // either filter.
    for (const Filter filter : {Filter::Fast, Filter::Smooth}) {
        for (const Texture::Wrap wrap : {Texture::Wrap::Clamp, Texture::Wrap::Repeat}) {
            const GLuint sampler = m_Samplers[int(filter)][int(wrap)];
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                                filter == Filter::Fast ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
            for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
                glSamplerParameteri(sampler, axis, wrap == Texture::Wrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT);
            if (filter == Filter::Smooth && anisotropic)
                glSamplerParameterf(sampler, GL_TEXTURE_MAX_ANISOTROPY_EXT, kAnisotropy);
        }
    }
}

void Device::BeginFrame() {
    const auto isGone = [](const auto& entry) { return entry.second.source.expired(); };
    std::erase_if(m_Textures, isGone);
    std::erase_if(m_Meshes, isGone);
    m_Figures = {};
}

void Device::Bind(const TexturePtr& texture, Filter filter) {
    if (!texture)
        return gl::Bind(gl::kPicture, 0);
    const auto [stored, isNew] = m_Textures.try_emplace(texture.get());
    gl::Bind(gl::kPicture, stored->second.name);
    glBindSampler(gl::kPicture, m_Samplers[int(filter)][int(texture->Wrapping())]);

    // Taken for a new texture too, although the list is then replaced: the full upload covers
    // these changes, and they must not be sent again at the next bind.
    std::vector<PixelRect> changes = texture->TakeChanges();
    if (isNew) {
        stored->second.source = texture;
        // The storage has a fixed size and number of levels; later uploads only fill it.
        glTexStorage2D(GL_TEXTURE_2D, MipmapsOf(*texture) + 1, GL_RGBA8, texture->Width(), texture->Height());
        changes.clear();
        // A height of 100 gives bands at 0, 32, 64 and 96, and UploadRegion cuts the last to 4
        // rows.
        for (int top = 0; top < texture->Height(); top += kBand)
            changes.push_back({0, top, texture->Width(), kBand});
    }
    for (const PixelRect& changed : changes)
        UploadRegion(*texture, changed);
}

void Device::Bind(const MeshPtr& mesh) {
    const auto [entry, isNew] = m_Meshes.try_emplace(mesh.get());
    // A mesh is sent only once, so changes made to it after its first bind do not reach the GPU.
    if (isNew) {
        entry->second.source = mesh;
        entry->second.buffers.Upload(*mesh, GL_STATIC_DRAW);
    }
    entry->second.buffers.Bind();
}

void MeshBuffers::Upload(const Mesh& mesh, GLenum usage) {
    // The layout has to be bound first, as it records the index buffer and the attributes set
    // below.
    Bind();
    gl::Upload(GL_ARRAY_BUFFER, m_Vertices, mesh.vertices, usage);
    gl::Upload(GL_ELEMENT_ARRAY_BUFFER, m_Indices, mesh.indices, usage);
    gl::Attribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    gl::Attribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    gl::Attribute(2, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    gl::Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
    gl::Attribute(4, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, glow));
}

void Device::DrawIndexed(std::uint32_t firstIndex, std::uint32_t indexCount, int instances) {
    // The offset is in bytes: index 6 starts at byte 24.
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                            gl::Offset(firstIndex * sizeof(std::uint32_t)), instances);
    ++m_Figures.drawCalls;
    // 36 indices drawn 10 times count as 120 triangles.
    m_Figures.triangles += int(indexCount / 3) * instances;
    // BeginFrame does not reset this count, so triangles left from one frame count towards the
    // next flush.
    m_UnflushedTriangles += int(indexCount / 3) * instances;
    if (m_IsSoftware && m_UnflushedTriangles >= kTrianglesPerFlush) {
        glFlush();
        m_UnflushedTriangles = 0;
    }
}

void Device::DrawScreen() {
    // Drawing needs a layout even though no vertex data is passed here; the program in use has to
    // place the three corners itself.
    glBindVertexArray(m_NoVertices);
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++m_Figures.drawCalls;
    ++m_Figures.triangles;
}

} // namespace tb

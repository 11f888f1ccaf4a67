/*
 * Holds a picture as a queue of paint jobs that run only when its pixels are asked for. `Paint`
 * checks and queues, `Write` wraps ready pixels as such a job, and `Pixels` runs the queue in
 * order, so later jobs cover earlier ones. A job that has run leaves its rectangle for
 * `TakeChanges`.
 */
#include "platform/drawing/Texture.h"

#include "platform/drawing/Painter.h"

namespace tb {

Texture::Texture(int width, int height, Wrap wrap) : m_Width(width), m_Height(height), m_Wrap(wrap) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("A texture needs a size");
}

TexturePtr Texture::Blank(int width, int height, Wrap wrap) { return std::make_shared<Texture>(width, height, wrap); }

TexturePtr Texture::Generate(int width, int height, PaintFunction paint, Wrap wrap) {
    TexturePtr texture = Blank(width, height, wrap);
    texture->Paint({0, 0, width, height}, std::move(paint));
    return texture;
}

void Texture::Paint(PixelRect region, PaintFunction paint, int margin) {
    if (region.x < margin || region.y < margin || region.x + region.width + margin > m_Width ||
        region.y + region.height + margin > m_Height)
        throw std::out_of_range("The region lies outside the texture");
    // An empty region is dropped without an error, but only after the bounds check.
    if (!region.IsEmpty())
        m_Pending.push_back({region, std::move(paint), margin});
}

void Texture::Write(PixelRect region, std::vector<Rgba> pixels) {
    Paint(region, [pixels = std::move(pixels)](Painter& painter) {
        painter.Blit({0, 0, painter.Width(), painter.Height()}, pixels);
    });
}

std::span<const Rgba> Texture::Pixels() {
    m_Pixels.resize(std::size_t(m_Width) * std::size_t(m_Height));
    while (!m_Pending.empty()) { // painting may itself add to this texture
        // Swapping the queue out keeps this loop valid when a job queues another; the outer loop
        // then picks that up.
        for (const Job& job : std::exchange(m_Pending, {}))
            Run(job);
    }
    return m_Pixels;
}

std::vector<PixelRect> Texture::TakeChanges() {
    // Jobs record their changes as they run, so pending ones must run first.
    Pixels();
    return std::exchange(m_Changes, {});
}

void Texture::Run(const Job& job) {
    const auto [left, top, width, height] = job.region;
    Painter painter(width, height);
    job.paint(painter);
    const std::span<const Rgba> painted = painter.Pixels();
    for (int y = -job.margin; y < height + job.margin; ++y) {
        // Clamping repeats the edge in the margin: with width 3 and margin 1, the columns read are
        // 0, 0, 1, 2, 2.
        const int row = std::clamp(y, 0, height - 1) * width;
        for (int x = -job.margin; x < width + job.margin; ++x)
            m_Pixels[(top + y) * m_Width + left + x] = painted[row + std::clamp(x, 0, width - 1)];
    }
    m_Changes.push_back({left - job.margin, top - job.margin, width + 2 * job.margin, height + 2 * job.margin});
}

} // namespace tb

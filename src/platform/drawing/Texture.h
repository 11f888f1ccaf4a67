#pragma once

#include "platform/drawing/Rgba.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace tb {

class Painter;
class Texture;

using TexturePtr = std::shared_ptr<Texture>;
/// Runs when the picture is first drawn, which may be never or in a later scene: capture by value.
using PaintFunction = std::function<void(Painter&)>;

/// Pixels from the top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
};

/// A generated, mipmapped picture. uv (0, 0) is its top left. It holds no pixels until something draws it.
class Texture {
public:
    enum class Wrap { Clamp, Repeat };

    Texture(int width, int height, Wrap wrap);

    /// Transparent until painted or written.
    static TexturePtr Blank(int width, int height, Wrap wrap = Wrap::Clamp);
    static TexturePtr Generate(int width, int height, PaintFunction paint, Wrap wrap = Wrap::Clamp);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Wrap Wrapping() const { return m_Wrap; }

    /// Replaces a region, lazily. `margin` pixels around it repeat its edge, so that filtering meets no neighbour.
    void Paint(PixelRect region, PaintFunction paint, int margin = 0);
    /// Replaces a region with rows of straight-alpha pixels.
    void Write(PixelRect region, std::vector<Rgba> pixels);

    /// Rows of premultiplied pixels, with all that is pending painted.
    std::span<const Rgba> Pixels();
    /// For the renderer: what changed since the last call.
    std::vector<PixelRect> TakeChanges();

private:
    struct Job {
        PixelRect region;
        PaintFunction paint;
        int margin;
    };

    void Run(const Job& job);

    int m_Width;
    int m_Height;
    Wrap m_Wrap;
    std::vector<Rgba> m_Pixels;
    std::vector<Job> m_Pending;
    std::vector<PixelRect> m_Changes;
};

} // namespace tb

#pragma once

#include "platform/drawing/CanvasMesh.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/UiRect.h"

namespace tb {

/// Adds one rectangle's shapes to its canvas's mesh. It takes the rectangle's own units, from its top left corner.
class UiPainter {
public:
    struct Medium {
        bool onScreen = true;
        float unit = 1; // pixels on the screen, metres in the world
    };

    struct Edge {
        float line = 0; // paints only a line of this width inside it
        float blur = 0;
    };

    static void PaintAll(std::span<UiRect* const> rects, CanvasMesh& mesh, Medium medium);
    /// Where a rectangle's shapes may lie on its canvas; nothing when it paints none.
    static std::optional<Rect> Reach(const UiRect& rect);

    Vec2 Size() const { return m_Rect.Area().Size(); }
    Rect Surface() const { return m_Rect.Surface(); }
    ControlLook CurrentLook() const { return m_Placement.look; }
    /// Keeps only this share of a turn of what follows, clockwise from the top. 1 keeps all.
    void SetWedge(float turns) { m_Wedge = turns; }

    void Rounded(Rect area, float radius, Color color, Edge edge);
    void Picture(const Sprite& sprite, Rect area, Color tint);
    /// The sprite's border is drawn `scale` units to the pixel.
    void Sliced(const Sprite& sprite, Rect area, Color tint, float scale);
    void Glyph(FontFace face, std::uint32_t id, Vec2 pen, float em, Color color);

private:
    UiPainter(const UiRect& rect, CanvasMesh& mesh, Medium medium);

    void Quad(const TexturePtr& texture, Rect area, Rect uv, Color color, bool snaps);
    void Wedge(const TexturePtr& texture, std::span<const CanvasVertex> corners, float from, float to);
    Color Toned(Color color) const;

    const UiRect& m_Rect;
    const Placement& m_Placement;
    CanvasMesh& m_Mesh;
    Medium m_Medium;
    bool m_OnPixels; // upright and unscaled on the screen, so that a pixel of a picture can meet one of the screen
    float m_Wedge = 1;
};

} // namespace tb

/*
 * Covers the two ends of 2D drawing: generated sprites that share atlas pages, and the canvas mesh
 * that cuts rectangles to a clip and groups them into runs by texture. Pixels and vertices are
 * read back directly, so nothing is drawn to a screen.
 */
#include "platform/drawing/CanvasMesh.h"
#include "platform/drawing/Painter.h"

#include <gtest/gtest.h>

namespace tb {
namespace {

Rgba PixelAt(const Sprite& sprite, Vec2 point) {
    Texture& texture = *sprite.texture;
    const glm::ivec2 pixel = sprite.UvAt(point) * Vec2(texture.Width(), texture.Height());
    return texture.Pixels()[pixel.y * texture.Width() + pixel.x];
}

TEST(Sprite, IsPaintedOnlyWhenReadAndKeepsItsPlaceInTheAtlas) {
    int painted = 0;
    std::vector<Sprite> sprites;
    const auto colorOf = [](int i) { return Rgba(std::uint8_t(i), 200, 0, 255); };
    for (int i = 0; i < 60; ++i) { // more than a page holds
        // The index is captured by value because the painter runs long after the loop has ended.
        sprites.push_back(Sprite::Generate(500 - 7 * i, 200 + 5 * i, [&, i](Painter& painter) {
            ++painted;
            painter.Fill(colorOf(i).ToColor());
        }));
    }
    EXPECT_EQ(painted, 0);
    // Pages are already assigned here, although nothing has been painted yet.
    EXPECT_NE(sprites.front().texture, sprites.back().texture);

    for (int i = 0; i < 60; ++i) {
        // Slightly outside the sprite, 2.5 pixels for a width of 500, its own colour must still be
        // found and not a neighbour's.
        for (const Vec2& corner : {Vec2(-0.005f), Vec2(1.005f)})
            EXPECT_EQ(PixelAt(sprites[i], corner), colorOf(i)) << i;
    }
    EXPECT_EQ(painted, 60);
}

TEST(CanvasMesh, ClipsShapesWithTheirTextureAndKeepsPlainOnesInTheSameRun) {
    const TexturePtr texture = Texture::Blank(4, 4);
    CanvasMesh mesh;
    mesh.SetClip(Rect{{0, 0}, {50, 100}});
    mesh.AddRect(texture, {{-100, 0}, {100, 10}}, {{0, 0}, {1, 1}}, kWhite);
    mesh.AddRect(texture, {{60, 0}, {70, 10}}, {{0, 0}, {1, 1}}, kWhite);
    // The first rectangle is cut to x from 0 to 50, which leaves u from 0.5 to 0.75. The second
    // starts at 60 and adds nothing.
    ASSERT_EQ(mesh.Vertices().size(), 4u);
    for (const CanvasVertex& vertex : mesh.Vertices())
        EXPECT_NEAR(vertex.uv.x, vertex.position.x < 25 ? 0.5f : 0.75f, 1e-5f);

    mesh.AddRect(nullptr, {{0, 0}, {10, 10}}, {}, kBlack);
    EXPECT_EQ(mesh.Runs().size(), 1u);
    // An equal size is not enough to share a run: this is another texture object.
    mesh.AddRect(Texture::Blank(4, 4), {{0, 0}, {10, 10}}, {}, kBlack);
    EXPECT_EQ(mesh.Runs().size(), 2u);
}

} // namespace
} // namespace tb

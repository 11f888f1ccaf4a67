#pragma once

#include "platform/drawing/Texture.h"

namespace tb {

struct Material;
/// Renderers batch when they share a mesh and a material by identity: make each material once.
using MaterialPtr = std::shared_ptr<Material>;

/// How a mesh is shaded. A change to a field shows on all its renderers.
struct Material {
    enum class Surface {
        Opaque,
        Transparent, // blends by the alpha of colour, vertex and texture
        Decal,       // the same, lying on another surface: shadows, lettering
        Glass,       // transparent, and mirrors its surroundings
        Additive,    // adds light: halos
        Hologram,    // see-through in the one colour; ignores the mesh's colours and the colour's alpha
    };

    Surface surface = Surface::Opaque;
    Color color;        // multiplies the mesh's colours
    TexturePtr texture; // replaces the mesh's own
    float glow = 0;     // 0 is lit, 1 ignores all light
    bool throughWalls = false;

    /// Lit and opaque, in the mesh's own colours and textures.
    static const MaterialPtr& Default();
    static MaterialPtr Lit(Color color = kWhite, TexturePtr texture = {});
    static MaterialPtr Unlit(Color color = kWhite, TexturePtr texture = {});
    static MaterialPtr Transparent(Color color = kWhite, TexturePtr texture = {});
    static MaterialPtr Glass(Color color = Color::Hex(0xD6EEFA, 0.16f));
    static MaterialPtr Hologram(Color color);
    static MaterialPtr Make(Material material) { return std::make_shared<Material>(std::move(material)); }
};

} // namespace tb

/*
 * Makes materials for common kinds of surface, each function setting only the fields that matter
 * to its kind and leaving the allocation to Make.
 */
#include "platform/drawing/Material.h"

namespace tb {

// Made once, on the first call, and shared by all callers, so a change to it shows wherever it is
// used.
const MaterialPtr& Material::Default() {
    static const MaterialPtr material = Lit();
    return material;
}

MaterialPtr Material::Lit(Color color, TexturePtr texture) {
    return Make({.color = color, .texture = std::move(texture)});
}

MaterialPtr Material::Unlit(Color color, TexturePtr texture) {
    return Make({.color = color, .texture = std::move(texture), .glow = 1});
}

MaterialPtr Material::Transparent(Color color, TexturePtr texture) {
    return Make({.surface = Surface::Transparent, .color = color, .texture = std::move(texture)});
}

MaterialPtr Material::Glass(Color color) { return Make({.surface = Surface::Glass, .color = color}); }
MaterialPtr Material::Hologram(Color color) { return Make({.surface = Surface::Hologram, .color = color}); }

} // namespace tb

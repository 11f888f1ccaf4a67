/*
 * Turns a package description into what a product shows: its icon and the template for one unit.
 * Both go through a cache searched by comparing packages, so equal packages share one icon and one
 * mesh.
 */
#include "content/products/ProductArt.h"

#include "content/products/PackageMesh.h"
#include "content/products/PackagePrint.h"
#include "platform/drawing/MeshRenderer.h"
#include "platform/physics/Collider.h"
#include "world/hints/Highlightable.h"
#include "world/products/Product.h"

#include <deque>

namespace tb {
namespace {

struct Art {
    Package package;
    Sprite icon;
    MeshPtr mesh;
};

// Made once in a process, since the atlas never gives space back.
const Art& ArtOf(const Package& package) {
    // A deque that grows at its end leaves its elements where they are, so references returned
    // earlier stay valid; a vector could move them.
    static std::deque<Art> made;
    const auto found = std::ranges::find(made, package, &Art::package);
    return found != made.end() ? *found : made.emplace_back(package, PackagePrint::Icon(package), PackageMesh(package));
}

} // namespace

Sprite ProductIcon(const Package& package) { return ArtOf(package).icon; }

Template ProductTemplate(std::string name, const Package& package) {
    return {std::move(name), [mesh = ArtOf(package).mesh, size = package.size](Object& unit) {
                unit.SetLayer(Layer::Product);
                unit.Add<MeshRenderer>(mesh);
                // The box is centred half its height up, so it stands on the unit's origin: 0.3 m
                // tall gives a centre at 0.15 m.
                auto& collider = unit.Add<BoxCollider>(size, kUp * size.y / 2.0f);
                collider.SetTrigger(true);
                collider.SetEnabled(false);
                unit.Add<Highlightable>();
                unit.Add<Product>();
            }};
}

} // namespace tb

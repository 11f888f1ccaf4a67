#pragma once

#include "platform/assets/Assets.h"

namespace tb {

/// What one unit of a product looks like. It stands on its origin with its label towards +z.
struct Package {
    enum class Shape { Carton, Gable, Flat, Book, Bag, Sack, Bottle, Spray, Can, Jar, Tub, Fruit, Melon };

    /// From an entry of catalogue/products.json.
    static Package Read(const AssetNode& product);

    Shape shape = Shape::Carton;
    Vec3 size; // metres
    std::string brand;
    std::string picture;  // an emoji
    std::string contents; // such as "500 g"; may be empty
    Color label;
    Color band; // behind the brand, and of caps and lids
    Color body; // what shows through a bottle or a jar, or a fruit's skin

    bool operator==(const Package&) const = default;
};

} // namespace tb

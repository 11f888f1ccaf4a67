/*
 * Reads the look of a product from its catalogue entry, checks the size and fills in what may be
 * left out.
 */
#include "content/products/Package.h"

namespace tb {

Package Package::Read(const AssetNode& product) {
    constexpr float kSmallest = 0.03f;
    constexpr float kLargest = 0.3f; // three cells of the checkout belt
    const AssetNode package = product["package"];
    const AssetNode colors = product["colors"];
    const Vec3 size = package["size"].Vec3();
    package["size"].Require(glm::clamp(size, kSmallest, kLargest) == size, "must be 0.03 to 0.3 m each way");
    // The shape names stand in the order of the Shape enum and must be kept in step with it.
    // Missing contents become an empty text, and a missing body colour becomes the label's.
    return {
        .shape = package["shape"].Enum<Shape>({"carton", "gable", "flat", "book", "bag", "sack", "bottle", "spray",
                                               "can", "jar", "tub", "fruit", "melon"}),
        .size = size,
        .brand = product["brand"].String(),
        .picture = package["picture"].String(),
        .contents = package.Has("contents") ? package["contents"].String() : "",
        .label = colors["label"].Color(),
        .band = colors["band"].Color(),
        .body = colors[colors.Has("body") ? "body" : "label"].Color(),
    };
}

} // namespace tb

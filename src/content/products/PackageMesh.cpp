/*
 * Turns a package description into a mesh, with a builder for each kind of shape. Boxy shapes are
 * made of quads and polygons, often by drawing one half and repeating it after a half turn; round
 * ones go through Turner, which works in shares of the package's size. Prints come from
 * PackagePrint. The base gets no face, as the package stands on it.
 */
#include "content/products/PackageMesh.h"

#include "content/Palette.h"
#include "content/products/PackagePrint.h"
#include "platform/drawing/MeshKit.h"

namespace tb {
namespace {

constexpr int kSides = 9; // odd, so that the middle of a label lies on a flat face
constexpr float kBothEnds[] = {0, 180};

// Turns a quad that faces +z to face up, with the top of its print towards the back.
PartPose FacingUp(float height) { return {kUp * height, Euler(-90, 0, 0)}; }

/// The upright faces of a box.
void AddWalls(MeshKit& kit, Vec3 size, const Finish& front, const Finish& side) {
    // Each turn draws the +z and +x faces, so the half turn yields the opposite two and all four
    // look outwards. The pose is raised by half the height because a quad is placed by its middle.
    for (const float yaw : kBothEnds) {
        kit.Push({kUp * size.y / 2.0f, Yaw(yaw)});
        kit.Quad({0, 0, size.z / 2}, {size.x, size.y}, front);
        kit.Quad({{size.x / 2, 0, 0}, Yaw(90)}, {size.z, size.y}, side);
        kit.Pop();
    }
}

void AddPrintedWalls(MeshKit& kit, const Package& package, Vec3 size) {
    AddWalls(kit, size, PackagePrint::Front(package, {size.x, size.y}), PackagePrint::Side(package, {size.z, size.y}));
}

void AddCarton(MeshKit& kit, const Package& package) {
    const Vec3 size = package.size;
    AddPrintedWalls(kit, package, size);
    kit.Quad(FacingUp(size.y), {size.x, size.z}, PackagePrint::Strip(package, {size.x, size.z}));
}

// A flat package shows its face upwards, so the front print goes on top, the strip on the front
// and back, and plain band colour on the sides.
void AddFlat(MeshKit& kit, const Package& package) {
    const Vec3 size = package.size;
    AddWalls(kit, size, PackagePrint::Strip(package, {size.x, size.y}), package.band);
    kit.Quad(FacingUp(size.y), {size.x, size.z}, PackagePrint::Front(package, {size.x, size.z}));
}

void AddBook(MeshKit& kit, const Package& package) {
    const Vec3 size = package.size;
    const Sprite cover = PackagePrint::Front(package, {size.x, size.y});
    const Vec3 middle = kUp * size.y / 2.0f;
    kit.Quad(middle + kForward * size.z / 2.0f, {size.x, size.y}, cover);
    kit.Quad({middle - kForward * size.z / 2.0f, Yaw(180)}, {size.x, size.y}, package.label);
    kit.Quad({middle + kRight * size.x / 2.0f, Yaw(90)}, {size.z, size.y}, package.label.Darker(0.25f));
    kit.Quad({middle - kRight * size.x / 2.0f, Yaw(-90)}, {size.z, size.y}, Palette::kCream);
    // The top shows the pages between two cover boards. For a book 0.03 thick a board is 0.0036
    // and the pages are 0.0228, which together fill the depth.
    const float board = size.z * 0.12f;
    kit.Quad(FacingUp(size.y), {size.x, size.z - 2 * board}, Palette::kCream);
    for (const float yaw : kBothEnds) {
        kit.Push({{}, Yaw(yaw)});
        kit.Quad({{0, size.y, (size.z - board) / 2}, Euler(-90, 0, 0)}, {size.x, board}, package.label).Pop();
    }
}

/// Printed walls that close in a ridge with a sealed fin: a milk carton, or a paper sack folded shut.
void AddRidged(MeshKit& kit, const Package& package, float wallShare, Color roof) {
    const Vec3 size = package.size;
    const float x = size.x / 2, z = size.z / 2;
    const float eaves = size.y * wallShare;
    // The roof takes 68% of the height left above the walls, the fin the rest. For a height of 0.2
    // and a wall share of 0.78, the walls end at 0.156, the ridge lies at about 0.186 and the fin
    // is 0.014 tall.
    const float ridge = Lerp(eaves, size.y, 0.68f);
    AddPrintedWalls(kit, package, {size.x, eaves, size.z});
    for (const float yaw : kBothEnds) {
        kit.Push({{}, Yaw(yaw)});
        kit.Polygon({{-x, eaves, z}, {x, eaves, z}, {x, ridge, 0}, {-x, ridge, 0}}, roof);
        kit.Polygon({{x, eaves, z}, {x, eaves, -z}, {x, ridge, 0}}, roof.Darker(0.18f));
        kit.Quad({0, (ridge + size.y) / 2, 0}, {size.x, size.y - ridge}, package.band).Pop();
    }
}

/// A pillow, sealed along its top.
void AddBag(MeshKit& kit, const Package& package) {
    constexpr Vec2 kProfile[] = {
        {0.62f, 0}, {1, 0.16f}, {0.95f, 0.62f}, {0, 0.95f}, {0, 1}}; // share of depth, of height
    const Vec3 size = package.size;
    const Sprite print = PackagePrint::Front(package, {size.x, size.y});
    const float x = size.x / 2;
    for (const float yaw : kBothEnds) {
        kit.Push({{}, Yaw(yaw)});
        for (std::size_t i = 0; i + 1 < std::size(kProfile); ++i) {
            const Vec2 scale(size.z / 2, size.y);
            const Vec2 low = kProfile[i] * scale, high = kProfile[i + 1] * scale;
            const Vec2 middle = (low + high) / 2.0f, rise = high - low;
            // Each strip of the pillow leans by the angle of its profile segment. At 0.1 deep and
            // 0.2 tall, the lowest rises by 0.032 and moves out by 0.019, a lean of about 31
            // degrees. The print is measured from its top, so heights are subtracted from 1 and
            // the picture runs on from strip to strip.
            kit.Quad({{0, middle.y, middle.x}, Euler(glm::degrees(std::atan2(rise.x, rise.y)), 0, 0)},
                     {size.x, glm::length(rise)}, print.Part({{0, 1 - kProfile[i + 1].y}, {1, 1 - kProfile[i].y}}));
            // The last segment is the flat seal, which has no depth and so no side to close.
            if (low.x > 0)
                kit.Polygon({{x, low.y, low.x}, {x, low.y, -low.x}, {x, high.y, -high.x}, {x, high.y, high.x}},
                            package.label.Darker(0.12f));
        }
        kit.Pop();
    }
}

/// Builds round packages in shares of their size: a radius of 1 is as wide as the package, a height of 1 as tall.
class Turner {
public:
    Turner(MeshKit& kit, const Package& package) : m_Kit(kit), m_Package(package) {}

    Turner& Ring(std::vector<Vec2> profile, const Finish& finish) {
        const Vec3 size = m_Package.size;
        for (Vec2& point : profile)
            point *= Vec2(size.x / 2, size.y);
        // The lathe makes circles as wide as the package; scaling z by depth over width turns them
        // into ovals, by 0.75 for 0.08 wide and 0.06 deep.
        m_Kit.Lathe({{}, {}, {1, 1, size.z / size.x}}, profile, finish, kSides);
        return *this;
    }

    Turner& Label(Vec2 bottom, Vec2 top) {
        const Vec3 size = m_Package.size;
        return Ring({bottom, top}, PackagePrint::Sleeve(m_Package, size.x, size.y * (top.y - bottom.y)));
    }

    Turner& Top(Vec2 rim, const Finish& finish) {
        std::vector<Vec3> corners;
        // Counting down runs the corners counter-clockwise as seen from above, so that the lid
        // faces up. One corner lies at the back, which with an odd count puts a flat side at the
        // front.
        for (int side = kSides; side > 0; --side) {
            const float angle = 2 * kPi * float(side) / kSides;
            corners.push_back(Vec3(std::sin(angle) * rim.x / 2, rim.y, -std::cos(angle) * rim.x / 2) * m_Package.size);
        }
        m_Kit.Polygon(corners, finish);
        return *this;
    }

private:
    MeshKit& m_Kit;
    const Package& m_Package;
};

// The cap is a little wider than the neck, 0.36 to 0.34, and starts at 0.89, below the neck's end
// at 0.9, so that no gap shows. The lids of jar and tub overlap in the same way.
void AddBottle(MeshKit& kit, const Package& package) {
    Turner(kit, package)
        .Label({1, 0}, {1, 0.54f})
        .Ring({{1, 0.54f}, {0.94f, 0.7f}, {0.34f, 0.9f}}, package.body)
        .Ring({{0.36f, 0.89f}, {0.36f, 1}}, package.band)
        .Top({0.36f, 1}, package.band);
}

void AddSpray(MeshKit& kit, const Package& package) {
    const Vec3 size = package.size;
    Turner(kit, package).Label({1, 0}, {1, 0.52f}).Ring({{1, 0.52f}, {0.3f, 0.76f}, {0.3f, 0.9f}}, package.body);
    // Here x and z are shares of the full width and depth, so -0.5 is the edge, unlike the radii
    // of Turner.
    kit.Block(Vec3(-0.5f, 0.89f, -0.2f) * size, Vec3(0.3f, 1, 0.2f) * size, package.band);
    kit.Box({Vec3(-0.32f, 0.83f, 0) * size, Euler(0, 0, -18)}, Vec3(0.1f, 0.14f, 0.2f) * size, package.label);
}

void AddCan(MeshKit& kit, const Package& package) {
    Turner(kit, package)
        .Label({1, 0}, {1, 0.92f})
        .Ring({{1, 0.92f}, {0.86f, 1}}, Palette::kSteel)
        .Top({0.86f, 1}, Palette::kCloud.Darker(0.08f));
}

void AddJar(MeshKit& kit, const Package& package) {
    Turner(kit, package)
        .Label({1, 0}, {1, 0.66f})
        .Ring({{1, 0.66f}, {0.8f, 0.87f}}, package.body)
        .Ring({{0.86f, 0.86f}, {0.86f, 1}}, package.band)
        .Top({0.86f, 1}, package.band);
}

void AddTub(MeshKit& kit, const Package& package) {
    Turner(kit, package)
        .Label({0.78f, 0}, {0.96f, 0.86f})
        .Ring({{1, 0.85f}, {1, 1}}, package.band)
        .Top({1, 1}, PackagePrint::Lid(package));
}

// The profile closes at radius 0, so no top is needed. The leaf takes the mesh from 0.94 to the
// full height.
void AddFruit(MeshKit& kit, const Package& package) {
    const Vec3 size = package.size;
    Turner(kit, package)
        .Ring({{0.45f, 0}, {0.94f, 0.24f}, {1, 0.58f}, {0.66f, 0.87f}, {0, 0.94f}}, PackagePrint::Skin(package));
    std::vector<Vec3> leaf{Vec3(0, 0.93f, 0) * size, Vec3(0.24f, 0.96f, 0.1f) * size, Vec3(0.36f, 1, -0.16f) * size,
                           Vec3(0.08f, 1, -0.2f) * size};
    kit.Polygon(leaf, Palette::kLeaf.Darker(0.15f));
}

void AddShape(MeshKit& kit, const Package& package) {
    using enum Package::Shape;
    // Every shape needs a case, or its mesh would stay empty.
    switch (package.shape) {
    case Carton: return AddCarton(kit, package);
    case Gable: return AddRidged(kit, package, 0.78f, package.band.Lighter(0.15f));
    case Flat: return AddFlat(kit, package);
    case Book: return AddBook(kit, package);
    case Bag: return AddBag(kit, package);
    case Sack: return AddRidged(kit, package, 0.84f, package.label);
    case Bottle: return AddBottle(kit, package);
    case Spray: return AddSpray(kit, package);
    case Can: return AddCan(kit, package);
    case Jar: return AddJar(kit, package);
    case Tub: return AddTub(kit, package);
    case Fruit:
    case Melon: return AddFruit(kit, package);
    }
}

} // namespace

MeshPtr PackageMesh(const Package& package) {
    MeshKit kit;
    AddShape(kit, package);
    return kit.Build();
}

} // namespace tb

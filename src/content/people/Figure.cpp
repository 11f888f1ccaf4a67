/*
 * Builds a person from mostly white meshes hung on a tree of joints, and colours it through the
 * tints of the renderers. OfTownsperson turns a number into an Appearance, and Figure::Add turns
 * that into objects: the hips carry chest and legs, the chest carries head and arms. The meshes
 * are made on first use and shared from then on. Joint names must fit the path constants in
 * Figure, because the hand, the bag and the gesture clips address joints by them.
 */
#include "content/people/Figure.h"

#include "content/Palette.h"
#include "platform/drawing/ContactShadow.h"
#include "platform/drawing/MeshKit.h"

#include <array>

namespace tb {
namespace {

using namespace Palette;

constexpr float kHipHeight = 0.86f;
constexpr float kThigh = 0.4f;
constexpr float kUpperArm = 0.26f;
constexpr float kForearm = 0.24f;
constexpr Vec3 kHeadCentre{0, 0.14f, 0};

// Keeps a colour as given whatever the renderer's tint, for eyes, shoes and the like. White parts
// take on the tint instead.
Finish Fixed(Color color) { return Finish(color).Untinted(); }

MeshPtr HeadMesh() {
    MeshKit kit;
    kit.Cylinder({0, 0, 0}, 0.048f, 0.09f, kWhite.Darker(0.1f), 8);
    // From here on positions count from the centre of the head; the neck above is placed before
    // the push and counts from the joint.
    kit.Push(kHeadCentre).BevelBox({}, {0.225f, 0.245f, 0.225f}, 0.05f, kWhite);
    kit.BevelBox({0, -0.018f, 0.116f}, {0.03f, 0.04f, 0.03f}, 0.01f, kWhite.Darker(0.07f));
    kit.Box({0, -0.066f, 0.112f}, {0.04f, 0.009f, 0.004f}, Fixed(kBrick.Darker(0.45f)));
    for (const float side : {-1.0f, 1.0f}) {
        kit.Box({side * 0.046f, 0.018f, 0.112f}, {0.038f, 0.03f, 0.003f}, Fixed(kPaper));
        // The pupil has to stand out from the eye: its front lies at 0.115, the white's at 0.1135
        // and the face's at 0.1125.
        kit.Box({side * 0.043f, 0.017f, 0.113f}, {0.02f, 0.027f, 0.004f}, Fixed(kInk));
        // The mirrored roll lifts the outer ends of the mouth into a smile.
        kit.Box({{side * 0.026f, -0.062f, 0.112f}, Euler(0, 0, side * 30)}, {0.018f, 0.009f, 0.004f},
                Fixed(kBrick.Darker(0.45f)));
        kit.Box({side * 0.116f, -0.005f, -0.005f}, {0.018f, 0.05f, 0.035f}, kWhite.Darker(0.05f));
    }
    return kit.Build();
}

// Every style shares the top, the back and the eyebrows, and the branches only add to them, so
// Short needs no branch. The cap is untinted and keeps its colours whatever the hair colour.
MeshPtr HairMesh(HairStyle style) {
    MeshKit kit;
    kit.Push(kHeadCentre).BevelBox({0, 0.105f, -0.002f}, {0.245f, 0.09f, 0.245f}, 0.035f, kWhite);
    kit.BevelBox({0, 0.02f, -0.08f}, {0.24f, 0.17f, 0.095f}, 0.03f, kWhite);
    for (const float side : {-1.0f, 1.0f})
        kit.Box({side * 0.046f, 0.046f, 0.113f}, {0.042f, 0.008f, 0.004f}, kWhite); // eyebrows
    if (style == HairStyle::Long) {
        kit.BevelBox({0, -0.05f, -0.045f}, {0.275f, 0.32f, 0.18f}, 0.04f, kWhite);
    } else if (style == HairStyle::Bun) {
        kit.Sphere({0, 0.16f, -0.1f}, 0.065f, kWhite, 8);
    } else if (style == HairStyle::Curly) {
        // Seven balls about 51 degrees apart on a ring around the top of the head.
        for (int curl = 0; curl < 7; ++curl)
            kit.Sphere(Vec3(0, 0.115f, -0.012f) + Yaw(float(curl) * 360 / 7) * Vec3(0, 0, 0.088f), 0.066f, kWhite, 6);
    } else if (style == HairStyle::Cap) {
        kit.BevelBox({0, 0.118f, 0}, {0.256f, 0.09f, 0.256f}, 0.035f, Fixed(kDeepTeal));
        kit.BevelBox({0, 0.085f, 0.16f}, {0.19f, 0.016f, 0.11f}, 0.006f, Fixed(kSun));
    }
    return kit.Build();
}

MeshPtr ApronMesh() {
    MeshKit kit;
    kit.Box({0, 0.22f, 0.112f}, {0.22f, 0.26f, 0.012f}, kWhite).Box({0, -0.06f, 0.116f}, {0.3f, 0.32f, 0.012f}, kWhite);
    // Slightly larger than the chest's 0.34 by 0.215, so the band shows all the way round.
    kit.Box({0, 0.08f, 0}, {0.35f, 0.035f, 0.232f}, kWhite.Darker(0.2f));
    kit.Box({0, -0.06f, 0.124f}, {0.15f, 0.09f, 0.006f}, kWhite.Darker(0.2f));
    kit.Box({0.04f, 0.29f, 0.12f}, {0.08f, 0.035f, 0.006f}, Fixed(kSun));
    for (const float side : {-1.0f, 1.0f})
        kit.Box({side * 0.09f, 0.4f, 0}, {0.028f, 0.13f, 0.228f}, kWhite);
    return kit.Build();
}

// Hangs from its own origin: the handles meet 0.02 below it and the bag itself begins 0.13 below,
// so the origin can be put at the hand.
MeshPtr BagMesh() {
    MeshKit kit;
    kit.BevelBox({0, -0.27f, 0}, {0.13f, 0.28f, 0.3f}, 0.015f, kCream);
    kit.Box({0, -0.27f, 0}, {0.134f, 0.08f, 0.304f}, kTeal);
    kit.Rod({0, -0.14f, -0.08f}, {0, -0.02f, 0}, 0.008f, kDeepTeal, 4)
        .Rod({0, -0.14f, 0.08f}, {0, -0.02f, 0}, 0.008f, kDeepTeal, 4);
    return kit.Build();
}

// Limb meshes extend downward from their origin, so turning a joint swings the limb about its
// upper end.
struct Parts {
    MeshPtr hips = MeshKit().BevelBox({0, 0.01f, 0}, {0.32f, 0.17f, 0.2f}, 0.04f, kWhite).Build();
    MeshPtr chest = MeshKit()
                        .BevelBox({0, 0.22f, 0}, {0.34f, 0.47f, 0.215f}, 0.05f, kWhite)
                        .Cylinder({0, 0.455f, 0}, 0.07f, 0.025f, kWhite.Darker(0.15f), 8)
                        .Build();
    MeshPtr upperArm = MeshKit().BevelBox({0, -0.11f, 0}, {0.095f, 0.32f, 0.105f}, 0.03f, kWhite).Build();
    MeshPtr forearm = MeshKit()
                          .BevelBox({0, -0.11f, 0}, {0.07f, 0.27f, 0.075f}, 0.022f, kWhite)
                          .BevelBox({0, -kForearm - 0.03f, 0}, {0.08f, 0.095f, 0.06f}, 0.022f, kWhite)
                          .Build();
    MeshPtr thigh = MeshKit().BevelBox({0, -0.2f, 0}, {0.14f, 0.46f, 0.155f}, 0.035f, kWhite).Build();
    MeshPtr shin = MeshKit()
                       .BevelBox({0, -0.18f, 0}, {0.12f, 0.42f, 0.13f}, 0.03f, kWhite)
                       .BevelBox({0, -0.39f, 0.04f}, {0.125f, 0.08f, 0.24f}, 0.025f, Fixed(kInk))
                       .Build();
    MeshPtr head = HeadMesh();
    // Figure::Add uses the HairStyle value as the index, so the order here must be that of the
    // enum.
    std::array<MeshPtr, 5> hair{HairMesh(HairStyle::Short), HairMesh(HairStyle::Long), HairMesh(HairStyle::Bun),
                                HairMesh(HairStyle::Curly), HairMesh(HairStyle::Cap)};
    MeshPtr apron = ApronMesh();
    MeshPtr bag = BagMesh();
};

const Parts& SharedParts() {
    static const Parts parts;
    return parts;
}

Object& AddJoint(Object& parent, std::string name, Vec3 at, const MeshPtr& mesh, Color tint) {
    Object& joint = parent.AddChild(std::move(name), at);
    joint.Add<MeshRenderer>(mesh, nullptr, tint);
    return joint;
}

} // namespace

// Picks each trait by its own remainder, so the number must not be negative. Number 5, for
// example, gives the first skin, the sixth hair colour, Long hair, and a height of 0.93 + 0.012 *
// (35 % 11) = 0.954.
Appearance Appearance::OfTownsperson(int number) {
    static constexpr std::array skins{Color::Hex(0xF6CFAE), Color::Hex(0xB97A4F), Color::Hex(0xE3AE84),
                                      Color::Hex(0x80502F), Color::Hex(0xFADCC5)};
    static constexpr std::array hairs{Color::Hex(0x4A2F1E), Color::Hex(0x1F1B1C), Color::Hex(0xD9A94E),
                                      Color::Hex(0x2B211D), Color::Hex(0xA9502A), Color::Hex(0xC9C9CC),
                                      Color::Hex(0x6E4A2A)};
    static constexpr std::array tops{kCoral, kSky, kSun, kPlum, kLeaf, kCream, kOrange, Color::Hex(0xEE8FB0), kSlate};
    static constexpr std::array trousers{Color::Hex(0x35507A), kInk.Lighter(0.12f), Color::Hex(0xA98F66),
                                         Color::Hex(0x5C7FA8), kDarkWood,           kSlate};
    // The lists have different lengths, so the combinations hardly repeat.
    const auto pick = [number](const auto& list) { return list[std::size_t(number) % list.size()]; };
    // The remainder by 4 stops at Curly, so a cap has to be set by the caller. Multiplying by 7
    // scatters the heights of neighbouring numbers: 0, 1 and 2 give 0.93, 1.014 and 0.966, within
    // a range of 0.93 to 1.05.
    return {pick(skins), pick(hairs),    HairStyle(number % 4),
            pick(tops),  pick(trousers), 0.93f + 0.012f * float(number * 7 % 11)};
}

Figure Figure::Add(Object& root, const Appearance& look) {
    const Parts& parts = SharedParts();
    AddRoundShadow(root, 0.36f);
    Object& model = root.AddChild("Model");
    // The scale sits on the model, so it also applies to whatever is later hung on a joint, but
    // not to the shadow or other children of the root.
    model.SetLocalScale(look.height);

    Object& hips = AddJoint(model, "Hips", {0, kHipHeight, 0}, parts.hips, look.trousers);
    Object& chest = AddJoint(hips, "Chest", {0, 0.06f, 0}, parts.chest, look.top);
    Object& head = AddJoint(chest, "Head", {0, 0.49f, 0}, parts.head, look.skin);
    // A second renderer on the same joint lets the hair follow the head with a tint of its own.
    // The apron does the same on the chest.
    head.Add<MeshRenderer>(parts.hair[std::size_t(look.hairStyle)], nullptr, look.hair);
    if (look.apron)
        chest.Add<MeshRenderer>(parts.apron, nullptr, *look.apron);

    for (const float side : {-1.0f, 1.0f}) {
        const std::string name = side < 0 ? "Left " : "Right ";
        Object& arm = AddJoint(chest, name + "Arm", {side * 0.215f, 0.39f, 0}, parts.upperArm, look.top);
        AddJoint(arm, "Forearm", {0, -kUpperArm, 0}, parts.forearm, look.skin);
        Object& leg = AddJoint(hips, name + "Leg", {side * 0.085f, -0.03f, 0}, parts.thigh, look.trousers);
        AddJoint(leg, "Shin", {0, -kThigh, 0}, parts.shin, look.trousers);
    }
    return {model};
}

Object& Figure::AddRightHand() const {
    // The forearm hangs along -y, so a half turn about x points the hand's +y away from the elbow.
    return model.Find(kRightForearm)->AddChild("Hand", {0, -kForearm, 0}, Euler(180, 0, 0));
}

Object& Figure::AddShoppingBag() const {
    // A white tint leaves the bag's own colours unchanged.
    return AddJoint(*model.Find(kLeftForearm), "Bag", {-0.01f, -kForearm - 0.02f, 0}, SharedParts().bag, kWhite);
}

} // namespace tb

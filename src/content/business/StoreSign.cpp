/*
 * Builds the store's open/closed sign, with a peg and two alternative boards on each side of the
 * wall. One trigger collider spans both sides, and pressing it calls StoreStatusSign. Each side
 * has an animation component that holds its open and its closed face. A further component picks
 * each frame which side's renderers the shared highlight outlines.
 */
#include "content/business/StoreSign.h"

#include "content/store/StoreLayout.h"
#include "content/ui/Kit.h"
#include "management/store/OpenCloseSignAnimation.h"
#include "management/store/StoreStatusInteraction.h"
#include "management/store/StoreStatusSign.h"
#include "platform/drawing/Camera.h"
#include "platform/drawing/MeshKit.h"
#include "platform/drawing/MeshRenderer.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "world/hints/Highlightable.h"

namespace tb {
namespace {

constexpr Vec3 kBoard{0.66f, 0.36f, 0.024f};
constexpr float kCordDrop = 0.34f;                                   // from the peg to the board's middle
constexpr float kStandOff = StoreLayout::kWallThickness / 2 + 0.04f; // from the middle of the wall

/// An outline shows through walls, so only the board on the viewer's side gets one.
class NearSideOutline final : public Component {
public:
    Ref<Highlightable> m_Outline;
    Highlightable::Renderers m_Inside;
    Highlightable::Renderers m_Street;

private:
    void Update() override {
        // The wall runs across z, and greater z is indoors, which matches the yaw of 0 given to
        // the inside below.
        const bool inside = Camera::Main().position.z > StoreLayout::kStoreSign.z;
        m_Outline->m_RenderersToHighlight = inside ? m_Inside : m_Street;
    }
};

/// Hanging from its origin.
MeshPtr BoardMesh(Color color) {
    MeshKit kit;
    kit.BevelBox({0, -kCordDrop, 0}, kBoard, 0.01f, Palette::kCream);
    // The panel is 4 cm smaller than the board each way, which leaves a cream rim of 2 cm, and
    // stands 3 mm proud of it.
    kit.BevelBox({0, -kCordDrop, 0.003f}, kBoard - Vec3(0.04f, 0.04f, 0), 0.003f, Finish(color).Glowing(0.35f));
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 eyelet{side * 0.22f, -kCordDrop + kBoard.y / 2, 0};
        kit.Rod({}, eyelet, 0.004f, Palette::kDarkWood, 5).Sphere(eyelet, 0.012f, Palette::kSun, 6);
    }
    return kit.Build();
}

Object& AddFace(Object& side, std::string name, const MeshPtr& board, const std::string& key) {
    Object& face = side.AddChild(std::move(name));
    face.Add<MeshRenderer>(board);
    // The panel's front is at 0.003 + 0.012 = 0.015, so the lettering floats 3 mm before it.
    const auto canvas = Kit::WorldCanvas(face, "Lettering", {0, -kCordDrop, 0.018f}, {300, 150}, 0.6f);
    canvas.Column(0, {14, 0}, Align::Stretch, Align::Center);
    Kit::Label(canvas, "Word", {"HUD", key}, Theme::kDisplay.Sized(64).Colored(kWhite).Centered().OneLine());
    // The second line's key comes from the first: "signOpen" gives "signOpenNote", so both must be
    // in the HUD table.
    Kit::Label(canvas, "Note", {"HUD", key + "Note"}, Theme::kHeading.Colored(Palette::kCream).Centered().OneLine());
    return face;
}

// Returns the renderers of the whole side, the peg and both faces, for the outline to use.
Highlightable::Renderers AddSide(Object& sign, std::string name, float yaw) {
    static const MeshPtr open = BoardMesh(Palette::kLeaf.Darker(0.12f));
    static const MeshPtr closed = BoardMesh(Palette::kCoral.Darker(0.08f));
    // The rod reaches 5 cm back from a peg that stands 4 cm off the wall, so its end is hidden 1
    // cm inside.
    static const MeshPtr peg = MeshKit()
                                   .Rod({0, 0, -0.05f}, {}, 0.008f, Palette::kSlate)
                                   .Sphere({0, 0, 0.008f}, 0.018f, Palette::kSun)
                                   .Build();

    // The side's origin is the peg, raised by the cord's length, so the board that hangs from it
    // has its middle at the height of the sign's root. The yaw turns the offset too, which puts
    // the street side on the far face of the wall.
    Object& side = sign.AddChild(std::move(name), Yaw(yaw) * Vec3(0, kCordDrop, kStandOff), Yaw(yaw));
    side.Add<MeshRenderer>(peg);
    auto& animation = side.Add<OpenCloseSignAnimation>();
    animation.m_OpenSign = AddFace(side, "Open", open, "signOpen");
    animation.m_CloseSign = AddFace(side, "Closed", closed, "signClosed");
    return side.GetAllInChildren<MeshRenderer>();
}

} // namespace

void BuildStoreSign() {
    Object& root = Object::Create("Store Sign", StoreLayout::kStoreSign);
    root.SetLayer(Layer::Interactable);
    // Deep enough to reach through the wall to the outer surface of both boards, so the sign can
    // be pressed from either side.
    root.Add<BoxCollider>(Vec3(kBoard.x, kBoard.y + 0.1f, 2 * kStandOff + kBoard.z)).SetTrigger(true);
    auto& outline = root.Add<NearSideOutline>();
    outline.m_Outline = root.Add<Highlightable>();
    outline.m_Inside = AddSide(root, "Inside", 0);
    outline.m_Street = AddSide(root, "Street", 180);

    auto& sign = root.Add<StoreStatusSign>();
    root.Add<StoreStatusInteraction>();
    root.Add<ColliderButton>().onPressed.Connect(&sign, &StoreStatusSign::OnPressed);
}

} // namespace tb

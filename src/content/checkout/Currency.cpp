/*
 * Defines the shop's money and builds what is seen of it: single pieces of change, piles for a
 * drawer, and the cash or card that a customer holds out. An index into one table of ten
 * denominations selects picture, mesh and value alike. Painters draw sprites, AddSheet and
 * AddPiece put them on geometry, and the templates and AddPile attach the finished meshes to
 * objects. Pictures and meshes are made on first use, kept in function statics and shared from
 * then on.
 */
#include "content/checkout/Currency.h"

#include "content/Palette.h"
#include "customers/payment/MoneyGenerator.h"
#include "customers/payment/MoneyPack.h"
#include "management/money/Money.h"
#include "platform/drawing/MeshKit.h"
#include "platform/drawing/MeshRenderer.h"
#include "platform/drawing/Painter.h"
#include "platform/physics/Collider.h"

namespace tb {
namespace {

using namespace Palette;
using Currency::Denomination;

// Has the proportions of the 192 by 102 note picture, as 0.16 / 0.085 = 192 / 102, so the print is
// not stretched.
constexpr Vec2 kNoteSize{0.16f, 0.085f};
constexpr float kCoinThickness = 0.005f;
constexpr float kGrabRadius = 0.17f;     // generous, for a thumb
const Quat kHeldUp = Euler(-78, 0, 0);   // from the fingers of an outstretched hand
const Quat kFaceUp = Euler(-90, 180, 0); // lays a quad flat, to be read from -z

void PaintNote(Painter& p, const Denomination& note) {
    const Color pale = note.color.Lighter(0.62f), ink = note.color.Darker(0.45f);
    p.Fill(note.color.Lighter(0.25f)).RoundedRect({{7, 7}, {185, 95}}, 8, pale);
    for (int wave = 0; wave < 3; ++wave) // the brook
        for (int x = 14; x < 176; x += 4) {
            const auto height = [&](int at) { return 72 + 7 * float(wave) + 3 * std::sin(float(at) / 8); };
            p.Line({x, height(x)}, {x + 4, height(x + 4)}, 2, note.color.Lighter(0.3f));
        }
    p.Circle({40, 44}, 24, note.color).Icon("storefront", {40, 44}, 32, kPaper);
    p.Text(note.label, {124, 44}, {.size = 52, .color = ink, .maxWidth = 104});
}

void PaintCoin(Painter& p, const Denomination& coin) {
    p.Circle({48, 48}, 47, coin.color.Darker(0.2f));
    p.Circle({48, 48}, 41, Brush::Linear({20, 10}, coin.color.Lighter(0.45f), {70, 90}, coin.color));
    p.Text(coin.label, {48, 48}, {.size = 36, .color = coin.color.Darker(0.7f), .maxWidth = 72});
}

/// A flat note or card with its picture on both sides.
void AddSheet(MeshKit& kit, const PartPose& at, Vec2 size, const Sprite& picture) {
    // The quads stand 0.0004 to either side of the middle, so that they do not flicker through
    // each other, and the back one is turned to read correctly from behind.
    kit.Push(at).Quad({0, 0, 0.0004f}, size, picture).Quad({{0, 0, -0.0004f}, Yaw(180)}, size, picture).Pop();
}

void AddPiece(MeshKit& kit, const PartPose& at, std::size_t index) {
    const Denomination& piece = Currency::Denominations()[index];
    kit.Push(at);
    if (piece.IsCoin()) {
        // Coins grow with their value: 1¢ gets a radius of 0.02416 and 50¢ one of 0.032. The crop
        // below keeps 0.2 to 0.8 of a picture 96 wide, so its corners lie 40.7 from the centre,
        // just inside the inner disc of 41, and the darker rim stays out of the square.
        const float radius = 0.024f + 0.016f * piece.value;
        kit.Cylinder({}, radius, kCoinThickness, piece.color.Darker(0.1f), 14);
        // The square that fits inside the coin's face holds its value.
        kit.Quad({{0, kCoinThickness / 2 + 0.0004f, 0}, kFaceUp}, Vec2(radius * 1.25f),
                 Currency::Picture(index).Part({Vec2(0.2f), Vec2(0.8f)}));
    } else {
        AddSheet(kit, {{}, kFaceUp}, kNoteSize, Currency::Picture(index));
    }
    kit.Pop();
}

// Coins rise by 0.006 each, more than their thickness of 0.005, so they do not cut into one
// another. Notes rise by 0.004 and lie at -94, -90 and -86 degrees.
MeshPtr PileMesh(std::size_t index) {
    MeshKit kit;
    if (Currency::Denominations()[index].IsCoin()) {
        for (const Vec3& at : {Vec3(-0.01f, 0.003f, 0.024f), Vec3(0.008f, 0.009f, 0.022f), Vec3(0, 0.015f, 0.016f)})
            AddPiece(kit, at, index);
    } else {
        for (int note = 0; note < 3; ++note)
            AddPiece(kit, {{0, 0.004f * float(note + 1), 0}, Yaw(float(note * 4 - 94))}, index);
    }
    return kit.Build();
}

/// One of each, made on first use.
template <class Make> auto ForEachDenomination(Make make) {
    std::array<decltype(make(0)), 10> made;
    for (std::size_t index = 0; index < made.size(); ++index)
        made[index] = make(index);
    return made;
}

void MakeGrabbable(Object& root, Vec3 centre) {
    root.SetLayer(Layer::Money);
    root.Add<SphereCollider>(kGrabRadius, centre).SetTrigger(true);
    root.Add<Highlightable>();
    root.Add<MoneyPack>();
}

void PaintCard(Painter& p) {
    p.Fill(Brush::Linear({0, 0}, kPlum, {160, 100}, kSky));
    p.Circle({150, 104}, 56, kPaper.WithAlpha(0.16f)).RoundedRect({{16, 34}, {44, 56}}, 4, kSun);
    p.Text("brookpay", {150, 17}, {.size = 19, .color = kPaper, .align = 1});
    for (int group = 0; group < 4; ++group)
        p.Line({18 + 33 * group, 76}, {40 + 33 * group, 76}, 6, kPaper.WithAlpha(0.85f));
}

} // namespace

const std::array<Denomination, 10>& Currency::Denominations() {
    // The order matters: callers use the position as the index, and CashTemplate takes pictures 0
    // to 2 for its fan of notes. IsCoin goes by value alone, so $1, at exactly 1, is still a note.
    static constexpr std::array<Denomination, 10> all{{
        {1, "$1", kLeaf},
        {5, "$5", kSky},
        {10, "$10", kOrange},
        {20, "$20", kPlum},
        {50, "$50", kCoral},
        {0.01f, "1¢", kBrick.Lighter(0.2f)},
        {0.05f, "5¢", kWood},
        {0.1f, "10¢", kSteel},
        {0.25f, "25¢", kCloud.Darker(0.1f)},
        {0.5f, "50¢", kSun},
    }};
    return all;
}

const Sprite& Currency::Picture(std::size_t index) {
    static const auto pictures = ForEachDenomination([](std::size_t i) {
        const Denomination piece = Denominations()[i];
        return piece.IsCoin() ? Sprite::Generate(96, 96, [piece](Painter& p) { PaintCoin(p, piece); })
                              : Sprite::Generate(192, 102, [piece](Painter& p) { PaintNote(p, piece); });
    });
    return pictures.at(index);
}

Template Currency::PieceTemplate(std::size_t index) {
    return {std::string("Change ") + Denominations()[index].label, [index](Object& root) {
                // The first piece built, of whichever denomination, makes the meshes for all ten;
                // later pieces reuse them. The index must be below 10, as operator[] does not
                // check it.
                static const auto meshes = ForEachDenomination([](std::size_t i) {
                    MeshKit kit;
                    // The turn runs through -14, -7, 0, 7 and 14 degrees and then repeats for the
                    // coins: index 7 gives 2 * 7 - 14 = 0.
                    AddPiece(kit, {{}, Yaw(float(i % 5) * 7 - 14)}, i); // askew, so that a stack shows what is in it
                    return kit.Build();
                });
                root.Add<MeshRenderer>(meshes[index]);
                root.Add<Money>().SetValue(Denominations()[index].value);
            }};
}

void Currency::AddPile(Object& slot, std::size_t index) {
    static const auto meshes = ForEachDenomination(PileMesh);
    slot.Add<MeshRenderer>(meshes.at(index));
}

Template Currency::CashTemplate() {
    return {"Cash", [](Object& root) {
                static const MeshPtr fan = [] {
                    MeshKit kit;
                    for (int note = 0; note < 3; ++note) {
                        // The notes turn about a common point, to 74, 90 and 106 degrees, with
                        // their middles 0.06 away from it. Steps of 0.002 keep the sheets, each
                        // 0.0008 deep, from touching.
                        kit.Push({{0, 0, 0.002f * float(note)}, Euler(0, 0, float(note * 16 + 74))});
                        AddSheet(kit, {0.06f, 0, 0}, kNoteSize * 1.15f, Picture(note));
                        kit.Pop();
                    }
                    return kit.Build();
                }();
                // The notes are modelled in the hand's own axes.
                const Quat toHand = glm::inverse(Euler(MoneyGenerator::m_RotationOffset));
                // This undoes the generator's offset: a root turned by R and moved by o carries
                // inverse(R) * (p - o) back to p. With the root placed that way, the notes end up
                // at (0, 0.05, 0), tilted by kHeldUp.
                root.AddChild("Notes", toHand * (Vec3(0, 0.05f, 0) - MoneyGenerator::m_PositionOffset),
                              toHand * kHeldUp)
                    .Add<MeshRenderer>(fan);
                MakeGrabbable(root, {});
            }};
}

Template Currency::CardTemplate() {
    return {"Card", [](Object& root) {
                static const MeshPtr card = [] {
                    MeshKit kit;
                    AddSheet(kit, {{}, Euler(0, 0, 90)}, {0.135f, 0.085f}, Sprite::Generate(160, 100, PaintCard));
                    return kit.Build();
                }();
                // Here the root itself takes the pose, with no child between. The card stands on
                // its short side, 0.135 tall, with its middle 0.05 up its own tilted length, so
                // its lower end reaches 0.0675 - 0.05 = 0.0175 below the point where it is held.
                root.SetLocalPosition(Vec3(0, 0.05f, 0) + kHeldUp * Vec3(0, 0.05f, 0));
                root.SetLocalRotation(kHeldUp);
                root.Add<MeshRenderer>(card);
                MakeGrabbable(root, {});
            }};
}

} // namespace tb

/*
 * Hangs an even grid of switchable lamps over a rectangular area. Each lamp has an "Off" and an
 * "On" child with its own panel mesh, and the light itself sits under "On", so it goes on and off
 * with the glowing panel. The meshes are built once and shared by all lamps.
 */
#include "content/Palette.h"
#include "content/store/StoreLayout.h"
#include "content/store/StoreParts.h"
#include "platform/drawing/Lamp.h"
#include "platform/drawing/MeshRenderer.h"
#include "world/fixtures/InteriorSpotLight.h"

namespace tb {
namespace {

constexpr float kSpacing = 3; // metres, about
constexpr Color kLampLight = Color::Hex(0xFFF6E2);

MeshPtr MakePanel(const Finish& diffuser) {
    MeshKit kit;
    kit.Box({0, -0.025f, 0}, {1.26f, 0.05f, 0.66f}, Palette::kSteel.Lighter(0.35f));
    // The diffusers sit 4 mm below the housing's underside at -0.05, so the two surfaces do not
    // flicker.
    for (const float z : {-0.15f, 0.15f})
        kit.Quad({{0, -0.054f, z}, Euler(90, 0, 0)}, {1.16f, 0.26f}, diffuser);
    return kit.Build();
}

void AddLamp(Object& parent, Vec2 at) {
    static const MeshPtr lit = MakePanel(Finish(Color::Hex(0xFFFFF4)).Glowing());
    static const MeshPtr unlit = MakePanel(Palette::kSteel.Darker(0.08f));
    Object& object = parent.AddChild("Lamp", {at.x, StoreLayout::kCeilingHeight, at.y});
    InteriorSpotLight& lamp = object.Add<InteriorSpotLight>();
    lamp.m_EmissionOff = object.AddChild("Off");
    lamp.m_EmissionOff->Add<MeshRenderer>(unlit);
    lamp.m_EmissionOn = object.AddChild("On");
    lamp.m_EmissionOn->Add<MeshRenderer>(lit);
    lamp.m_Light = lamp.m_EmissionOn->AddChild("Light");
    lamp.SetTurnOn(false);

    Lamp& light = lamp.m_Light->Add<Lamp>();
    light.m_Color = kLampLight;
    light.m_Intensity = 0.55f;
    light.m_Range = 6;
}

} // namespace

void AddCeilingLamps(Object& parent, Rect area) {
    // An area of 12 by 8 gets 4 by 3 lamps, each centred in its cell. A side under 1.5 m rounds to
    // zero and gets none.
    const glm::ivec2 count = glm::round(area.Size() / kSpacing);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column)
            AddLamp(parent, area.min + area.Size() * (Vec2(column, row) + 0.5f) / Vec2(count));
    }
}

} // namespace tb

/*
 * Assembles the sky, the ground, the bounds, the houses and the furniture into one town, used in
 * two ways. BuildStreet adds components that switch the lamps and refresh the reflections by the
 * clock, with hours and delays from the tuning file. BuildTownBackdrop instead sets the sky to one
 * hour, switches the lights once and adds the store's scenery. Both rely on AddTown collecting the
 * night lights under a single parent.
 */
#include "content/street/Street.h"

#include "content/business/EveningHour.h"
#include "content/store/Solids.h"
#include "content/store/Store.h"
#include "content/store/StoreLayout.h"
#include "content/store/StoreParts.h"
#include "content/street/StreetParts.h"
#include "platform/assets/Assets.h"
#include "platform/drawing/ReflectionProbe.h"
#include "platform/drawing/Sky.h"
#include "platform/physics/Collider.h"
#include "presentation/lighting/ReflectionProbeRefresh.h"
#include "presentation/lighting/StreetLights.h"
#include "presentation/lighting/VolumetricLightDirectionalSync.h"

namespace tb {
namespace {

using namespace StoreLayout;

constexpr Rect kWalkable{kFarPavement.min, kPavement.max};

// References to the scene objects that the two builders still have to finish.
struct Town {
    Sky& sky;
    Object& street;
    Object& lights;
    Object& probe;
};

Sky& AddSky() {
    Object& root = Object::Create("Sky");
    Sky& sky = root.Add<Sky>();
    const auto [min, max] = kStoreFootprint;
    const float beyond =
        kWallThickness / 2; // the light changes over within the shop front; elsewhere, outside the walls
    sky.m_Indoors = {{min.x - beyond, -10, min.y}, {max.x + beyond, kCeilingHeight + 0.2f, max.y + beyond}};
    sky.m_Sun = root.AddChild("Sun").Add<Lamp>();
    sky.m_Sun->m_Kind = Lamp::Kind::Sun;

    Object& haze = root.AddChild("Haze");
    haze.Add<Lamp>().m_Kind = Lamp::Kind::Volumetric;
    // Needs the sun made above, whose direction the haze is to follow.
    haze.Add<VolumetricLightDirectionalSync>().directionalLight = sky.m_Sun;
    return sky;
}

// The house fronts, and unseen walls across the street's two ends.
void AddBounds(Object& street) {
    constexpr float kHeight = 30;
    constexpr float kThickness = 2;
    const auto [min, max] = kWalkable;
    Object& bounds = street.AddChild("Bounds");
    // One wall runs along the far side and one closes each end. The near side has two, left and
    // right of the store's footprint, so the way to the shop front stays open. Each box is centred
    // at y = 14 and reaches from -1 to 29, so it starts below the ground.
    for (const Rect& area :
         {Rect{min - kThickness, {max.x + kThickness, min.y + 0.1f}}, Rect{{min.x - kThickness, min.y}, {min.x, max.y}},
          Rect{{max.x, min.y}, {max.x + kThickness, max.y}},
          Rect{{min.x - kThickness, -0.1f}, {kStoreFootprint.min.x, kThickness}},
          Rect{{kStoreFootprint.max.x, -0.1f}, {max.x + kThickness, kThickness}}})
        bounds.Add<BoxCollider>(Vec3(area.Size().x, kHeight, area.Size().y),
                                Vec3(area.Center().x, kHeight / 2 - 1, area.Center().y));
}

Town AddTown() {
    Object& street = Object::Create("Street");
    // Houses and furniture both add their lamps here, so this object must exist before either is
    // built.
    Object& lights = street.AddChild("Lights");
    AddGround(street, "Street", kWalkable);
    AddBounds(street);
    AddPaving(street);
    AddHouses(street, lights);
    AddStreetFurniture(street, lights);
    Object& probe = street.AddChild("Reflections", {3, 1.6f, -1.5f});
    probe.Add<ReflectionProbe>();
    return {AddSky(), street, lights, probe};
}

} // namespace

void BuildStreet() {
    const Town town = AddTown();
    const AssetNode tuning = Assets::Load("tuning/place.json");

    const AssetNode lamps = tuning["streetLights"];
    StreetLights& lights = town.street.Add<StreetLights>();
    // The lamps start inactive under this parent, so until something activates them the street is
    // unlit.
    lights.m_StreetLights = town.lights;
    lights.m_HourToTurningOnLights = EveningHour(lamps["hourPm"]);
    const float shortest = lamps["shortestDelay"].Float(0, 60);
    // The shortest delay is the lower limit for the longest, which keeps the range in order.
    lights.m_RandomTimeBetweenLights = {shortest, lamps["longestDelay"].Float(shortest, 60)};

    ReflectionProbeRefresh& refresh = town.probe.Add<ReflectionProbeRefresh>();
    refresh.m_HourToStartRefreshing = EveningHour(tuning["reflections"]["hourPm"]);
    refresh.m_RefreshRate = tuning["reflections"]["refreshSeconds"].Positive();
}

void BuildTownBackdrop(float hour) {
    // Evening wraps past midnight: 18 and 5.9 count as evening, 6 and 17.9 do not.
    const bool evening = hour >= 18 || hour < 6;
    const Town town = AddTown();
    // Hours become seconds: 18.5 gives 66600.
    town.sky.SetTimeOfDay(hour * 3600);
    for (Object* light : town.lights.Children())
        light->SetActive(evening);
    BuildStoreScenery(true);
}

} // namespace tb

/*
 * Assembles the store's object tree and, for a real game, puts the managers on it. AddBuilding
 * makes the shell, both series of rooms, the lamps and the shop front, and hands back the objects
 * that BuildStore then equips. BuildStoreScenery uses the same tree without managers and only
 * switches the lamps.
 */
#include "content/store/Store.h"

#include "content/store/StoreLayout.h"
#include "content/store/StoreParts.h"
#include "platform/assets/Assets.h"
#include "presentation/lighting/StoreLightManager.h"
#include "world/fixtures/InteriorSpotLight.h"
#include "world/sections/SectionManager.h"
#include "world/sections/StorageDoor.h"
#include "world/sections/StorageSectionManager.h"

namespace tb {
namespace {

using namespace StoreLayout;

struct Building {
    Object& sections;
    Object& storageSections;
    Object& lamps;
    Object& storageDoor;
};

AssetNode Tuning() { return Assets::Load("tuning/place.json")["sections"]; }

template <class Area>
Object& AddRooms(Object& store, Object& lamps, RoomKind kind, Rect first, std::span<const Rect> additions) {
    AddFloor(store, kind, first);
    AddCeilingLamps(lamps, first);

    Object& series = store.AddChild(kind == RoomKind::Sales ? "Sections" : "Storage Sections");
    // Holds the rooms that are open before the current section, so partitions are made only
    // against those. The layout's order therefore decides which walls a section gets. The first
    // room is already in the list, so the names start at "Section 1".
    std::vector<Rect> earlier{first};
    for (const Rect& area : additions) {
        Object& object = series.AddChild("Section " + std::to_string(earlier.size()));
        Area& section = object.Add<Area>();
        section.m_Speed = Tuning()["openingSeconds"].Positive();
        // With a ceiling of 3.4 this is -3.5, enough to take a full-height wall 0.1 below the
        // floor.
        section.m_AnimationHeightDifference = -kCeilingHeight - 0.1f;
        section.m_ToBeDisabled = {AddPartitions(object, kind, area, earlier)};
        if (const Ref<Object> covers = AddWindowCovers(object, area))
            section.m_ToBeDisabled.push_back(covers);
        section.m_ToBeEnabled = {AddFloor(object, kind, area)};
        // The finished floor starts inactive; the bare slab is in neither list and shows in its
        // place.
        section.m_ToBeEnabled[0]->SetActive(false);
        AddBareSlab(object, area);
        AddCeilingLamps(lamps, area);
        earlier.push_back(area);
    }
    return series;
}

Building AddBuilding() {
    Object& store = Object::Create("Store");
    Object& lamps = store.AddChild("Lamps");
    AddShell(store);
    // A braced list is evaluated from left to right, so the sales rooms are made first and the
    // shop front last.
    return {AddRooms<Section>(store, lamps, RoomKind::Sales, kSalesFloor, kSections),
            AddRooms<StorageSection>(store, lamps, RoomKind::Storage, kStorageRoom, kStorageSections), lamps,
            AddShopFront(store)};
}

} // namespace

void BuildStore() {
    const Building building = AddBuilding();
    const float interval = Tuning()["intervalSeconds"].Positive();
    building.sections.Add<SectionManager>().m_SectionAnimationInterval = interval;
    building.storageSections.Add<StorageSectionManager>().m_StorageSectionAnimationInterval = interval;
    building.storageDoor.Add<StorageDoor>();
    // The lamps are gathered once, after the whole building exists, so those of unopened sections
    // are included.
    building.lamps.Add<StoreLightManager>().m_InteriorLights = building.lamps.GetAllInChildren<InteriorSpotLight>();
}

void BuildStoreScenery(bool lit) {
    for (const Ref<InteriorSpotLight>& lamp : AddBuilding().lamps.GetAllInChildren<InteriorSpotLight>())
        lamp->SetTurnOn(lit);
}

} // namespace tb

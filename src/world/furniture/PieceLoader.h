#pragma once

#include "foundation/records/SharedList.h"
#include "foundation/records/TransformData.h"
#include "platform/core/Log.h"
#include "platform/scene/Pool.h"
#include "world/furniture/FurnitureGenerator.h"
#include "world/furniture/FurniturePlacingMode.h"

namespace tb {

/// Replaces the scene's own pieces of one kind below `manager` by those of the saved records. When the store has no
/// such list yet (`hasList` false: a new game, or a save without it), by fresh copies of themselves, whose records
/// are added; the store has the list from then on. A saved list that is empty stays so: its pieces were packed or
/// sold. A record that names no such furniture is logged and dropped.
template <class Kind, class Record>
std::vector<Ref<Kind>> LoadPieces(Object& manager, const RecordList<Record>& records, bool& hasList) {
    const bool useDefaults = !std::exchange(hasList, true);
    for (const Ref<Kind>& standIn : manager.GetAllInChildren<Kind>(Inactive::Include)) {
        if (useDefaults)
            records->push_back(standIn->Data());
        Pool::Despawn(standIn->Owner());
    }

    std::vector<Ref<Kind>> pieces;
    for (const std::shared_ptr<Record>& record : std::exchange(*records, {})) {
        const TransformData& pose = record->Transform;
        const Ref<Object> object =
            FurnitureGenerator::Instance()->SpawnFurniture(record->FurnitureID, pose.Position, pose.Rotation, manager);
        const Ref<Kind> piece = object ? object->Get<Kind>() : nullptr;
        if (!piece) {
            Log::Error("Can't spawn furniture with id: {}", record->FurnitureID);
            Pool::Despawn(object);
            continue;
        }
        records->push_back(record);
        piece->SetData(record);
        piece->PlacingMode()->SubscribeToMovingFurnitureInteraction();
        pieces.push_back(piece);
    }
    return pieces;
}

/// Hands each of a piece's slots its saved record, in order. Records beyond the model's slots are logged and dropped;
/// slots without one get a blank record, which joins the saved list.
template <class Record, class Slot>
void AdoptSlotRecords(std::vector<std::shared_ptr<Record>>& records, const std::vector<Ref<Slot>>& slots,
                      std::string_view piece) {
    if (records.size() > slots.size())
        Log::Warning("A saved {} has {} slots, but its model has {}", piece, records.size(), slots.size());
    records.resize(slots.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!records[i])
            records[i] = std::make_shared<Record>();
        slots[i]->SetData(records[i]);
    }
}

template <class List, class Item> void AddOnce(List& list, const Item& item) {
    if (std::ranges::find(list, item) == list.end())
        list.push_back(item);
}

} // namespace tb

/*
 * Stacks boxes on one rack slot and keeps four things in step with the stack: the box objects, the
 * saved record, the label and the slot's place in `RackManager`'s index. `AddBox` and
 * `TakeBoxFromRack` change both lists at the same end, so an index means the same box in each.
 * `Initialize` rebuilds the objects from a saved record after `MendSavedRecord` has made it
 * consistent. The index is keyed by the record's product, so the slot has to leave it before that
 * product changes.
 */
#include "world/racks/RackSlot.h"

#include "platform/core/Log.h"
#include "platform/physics/RigidBody.h"
#include "world/boxes/Box.h"
#include "world/boxes/BoxGenerator.h"
#include "world/catalogue/IDManager.h"
#include "world/displays/Label.h"
#include "world/grids/ItemPosition.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/inventory/InventoryManager.h"
#include "world/racks/Rack.h"
#include "world/racks/RackManager.h"

namespace tb {

namespace {

constexpr float kStowTime = 0.3f; // seconds

const BoxGridLayout& GridOf(int boxID) { return IDManager::Instance()->BoxSO(boxID)->GridLayout; }

} // namespace

void RackSlot::OnCreate() {
    m_Rack = Owner().GetInParents<tb::Rack>();
    if (!m_Rack)
        Log::Error("Rack slot doesn't have a Rack parent");
}

bool RackSlot::InstantInteract() {
    const Ref<Box> box = TakeBoxFromRack();
    if (!box)
        return false;
    PlayerInteraction& player = *PlayerInteraction::Instance();
    player.m_CurrentInteractable = box;
    player.Interact(false, false);
    return true;
}

// `HasBox` is asked first because the capacity belongs to the box type, which an empty slot may
// not have.
bool RackSlot::Full() const { return HasBox() && m_Data->BoxCount() >= GridOf(m_Data->BoxID).boxCount; }

void RackSlot::AddBox(int boxID, Ref<Box> box) {
    if (!HasBox()) {
        // An emptied slot may still be indexed under its old label. Going from label 4 to a box of
        // product 7, it leaves 4, takes the new product, then enters 7; after `Setup` the old key
        // would be lost.
        RemoveFromRackManagerWhileCarrying();
        m_Data->Setup(box->Data()->ProductID, boxID);
        AddBackToRackManagerAfterPlaced();
    }

    box->Get<Collider>()->SetEnabled(false);
    box->Get<RigidBody>()->SetKinematic(true);
    // The timer switches the colliders of all boxes here. Without this, the timer of a box stowed
    // just before would enable the new one's collider in mid-flight.
    m_ColliderEnabler.Kill();
    // Asked when the time is up: if the rack was lifted meanwhile, the colliders stay off.
    m_ColliderEnabler = After(kStowTime, [this] { SetEnableBoxColliders(m_Rack->IsPlaced()); });

    const BoxGridLayout& grid = GridOf(boxID);
    Object& object = box->Owner();
    object.KillTweens();
    object.SetParent(Owner());
    // The count doesn't include this box yet, so it is the box's own index, 0 for the first. The
    // record must therefore grow after this line.
    object.TweenLocalPosition(ItemPosition::GetPosition(grid, m_Data->BoxCount()), kStowTime);
    object.TweenLocalEuler(grid.boxAngle, kStowTime);
    object.TweenScale(grid.scaleMultiplier, 0.2f);

    m_Boxes.push_back(box);
    m_Data->RackedBoxDatas.push_back(box->Data());
    Outline(*box, true);
    InventoryManager::Instance()->RemoveBox(box->Data());
    SetLabel();
}

Ref<Box> RackSlot::TakeBoxFromRack() {
    if (!HasBox())
        return {};
    const Ref<Box> box = m_Boxes.back();
    m_Boxes.pop_back();
    m_Data->RackedBoxDatas.pop_back();
    Outline(*box, false);
    InventoryManager::Instance()->AddBox(box->Data());
    if (!HasBox()) {
        m_Data->Clear();
        // `Clear` keeps the product for the label, so the key is still right here.
        RemoveFromRackManagerWhileCarrying();
    }
    // A box taken within the stow time would otherwise go on moving towards the shelf. The scale
    // undoes the one that stowing gave it.
    box->Owner().KillTweens();
    box->Owner().SetLocalScale(1);
    box->Get<Collider>()->SetEnabled(true);
    SetLabel();
    return box;
}

void RackSlot::Outline(const Box& box, bool add) {
    m_Highlightable->AddOrRemoveRenderer(box.RenderersToHighlight(), add);
    m_Rack->AddOrRemoveRenderer(box.RenderersToHighlight(), add);
}

void RackSlot::SetData(std::shared_ptr<RackSlotData> data) {
    m_Data = std::move(data);
    Initialize();
}

void RackSlot::Initialize() {
    // Comes before the boxes are placed, since their grid is looked up by the record's box type.
    MendSavedRecord();
    m_Boxes.clear();
    for (const auto& record : m_Data->RackedBoxDatas) {
        const Ref<Box> box =
            BoxGenerator::Instance()->SpawnBox(Owner().Position(), Owner().Rotation(), record, Owner());
        ItemPosition::Place(box->Owner(), GridOf(m_Data->BoxID), int(m_Boxes.size()));
        box->SetRacked(true);
        box->Get<RigidBody>()->SetKinematic(true);
        m_Boxes.push_back(box);
        Outline(*box, true);
    }
    SetLabel();
    AddBackToRackManagerAfterPlaced();
}

// The bottom box says what the stack is; boxes that differ from it, or find no room, are dropped.
void RackSlot::MendSavedRecord() {
    const IDManager& catalogue = *IDManager::Instance();
    auto& boxes = m_Data->RackedBoxDatas;
    const std::size_t saved = boxes.size();
    // A product of -1 marks a box without a product, which may stay; any other product has to be
    // in the catalogue.
    std::erase_if(boxes, [](const auto& box) { return box->ProductID != -1 && !box->Product(); });
    if (!boxes.empty()) {
        // A copy, since the resize below can drop the bottom record while its product is still
        // needed.
        const BoxData bottom = *boxes.front();
        std::erase_if(boxes, [&](const auto& box) {
            return box->Size != bottom.Size || (box->ProductID != bottom.ProductID && box->ProductID != -1);
        });
        const auto type = std::ranges::find(catalogue.Boxes(), bottom.Size, &BoxSO::BoxSize);
        const bool known = type != catalogue.Boxes().end();
        // If the bottom box has product 5 and the next ones 5, -1, 8 and 5, all of one size, the 8
        // is dropped. With room for two boxes the first two stay, and the warning counts three. An
        // unknown box size empties the slot.
        boxes.resize(known ? std::min(boxes.size(), std::size_t((*type)->GridLayout.boxCount)) : 0);
        m_Data->Setup(bottom.ProductID, known ? (*type)->ID : -1);
    }
    // A saved count of 30 becomes 24 where the box holds 24; a box without a product gets 0.
    for (const auto& box : boxes)
        box->ProductCount =
            box->Product() ? std::clamp(box->ProductCount, 0, box->Product()->GridLayoutInBox.productCount) : 0;
    if (boxes.empty())
        m_Data->Clear();
    if (!catalogue.ProductSO(m_Data->ProductID))
        m_Data->ProductID = -1;
    if (boxes.size() != saved)
        Log::Warning("{} saved boxes do not belong on their rack slot", saved - boxes.size());
}

void RackSlot::SetLabel() {
    if (!HasLabel())
        return m_Label->DisableTag();
    m_Label->RackSetup(this);
    m_Label->SetProductIcon(m_Data->ProductID);
    m_Label->SetProductCount(m_Data->TotalProductCount());
}

void RackSlot::ClearProductData() {
    RemoveFromRackManagerWhileCarrying();
    m_Data->ProductID = -1;
}

void RackSlot::SetEnableBoxColliders(bool enable) {
    for (const Ref<Box>& box : m_Boxes)
        box->Get<Collider>()->SetEnabled(enable);
}

void RackSlot::RemoveFromRackManagerWhileCarrying() {
    RackManager::Instance()->RemoveRackSlot(m_Data->ProductID, this);
}

void RackSlot::AddBackToRackManagerAfterPlaced() { RackManager::Instance()->AddRackSlot(m_Data->ProductID, this); }

} // namespace tb

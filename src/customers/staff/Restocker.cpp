/*
 * Picks a product whose display slots run low, takes a box of it from a rack, empties it into the
 * displays, then racks what is left or throws the empty box away. Update starts the work; from
 * TryRestocking on, the routines pass it along through the target members, the box in hand and the
 * state. The product is claimed at the EmployeeManager before the walk to the rack and released in
 * FinishTask or after a failed fetch, so that two restockers do not serve the same one. Without
 * rack room for a part-full box, the restocker waits with the box and its claim.
 */
#include "customers/staff/Restocker.h"

#include "customers/Walking.h"
#include "customers/staff/EmployeeManager.h"
#include "customers/staff/RestockerAnimationController.h"
#include "foundation/records/StoreRecords.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Pool.h"
#include "presentation/warnings/WarningSystem.h"
#include "world/boxes/Box.h"
#include "world/catalogue/IDManager.h"
#include "world/displays/Display.h"
#include "world/displays/DisplayManager.h"
#include "world/displays/DisplaySlot.h"
#include "world/furniture/FurnitureManager.h"
#include "world/inventory/InventoryManager.h"
#include "world/racks/Rack.h"
#include "world/racks/RackManager.h"
#include "world/racks/RackSlot.h"

namespace tb {
namespace {

constexpr float kBoxOpeningTime = 0.7f;
constexpr float kRoomForTheBox = 0.3f; // metres further from a display than a customer stands

/// Its furniture is in the store, and not in the player's hands.
bool IsInPlace(const Ref<DisplaySlot>& slot) { return slot && slot->Display()->IsPlaced(); }
bool IsInPlace(const Ref<RackSlot>& slot) { return slot && slot->Rack()->IsPlaced(); }

/// Its furniture has been put down somewhere else.
template <class Slot> bool WasMovedFrom(const Ref<Slot>& slot, Vec3 place) {
    // Furniture that is gone or in the player's hands counts as not moved: the walk then ends, and
    // the caller's own test turns the target down.
    return IsInPlace(slot) && slot->Owner().Position() != place;
}

void SetSolid(Object& box, bool solid) {
    // A trigger collider blocks nothing, so a carried box does not push against what it passes.
    for (const Ref<Collider>& collider : box.GetAllInChildren<Collider>())
        collider->SetTrigger(!solid);
}

} // namespace

void Restocker::SetCarryingBox(bool carrying) {
    m_CarryingBox = carrying;
    m_Animation->SetCarrying(carrying);
}

void Restocker::Update() {
    if (!m_CheckTasks || Time::Now() - m_LastTaskCheckTime < m_TaskCheckInterval)
        return;
    m_LastTaskCheckTime = Time::Now();
    // In RESTOCKING neither branch runs, which keeps a second chain from starting during the
    // search or the walk back.
    if (m_State == RestockerState::IDLE)
        StartRoutine(TryRestocking());
    else if (m_State == RestockerState::WAITING_FOR_AVAILABLE_RACK_SLOT)
        CheckWhileWaiting();
}

// The box is in hand here, so a display slot of its product that is not full will do, and displays
// come before racks. The checks go off first because the state stays the same during either
// routine, and the next check would start another beside it.
void Restocker::CheckWhileWaiting() {
    if (GetAvailableDisplaySlotToRestock()) {
        m_CheckTasks = false;
        StartRoutine(TryRestockingWhileWaitingForEmptyRack());
    } else if (CheckForAvailableRackSlotToPlaceBox()) {
        m_CheckTasks = false;
        StartRoutine(PlaceBoxToRack());
    } else if (Time::Now() - m_LastFullRacksWarningTime >= m_FullRacksWarningInterval) {
        m_LastFullRacksWarningTime = Time::Now();
        WarningSystem::Instance()->SpawnCustomerSpeech(CustomerSpeechType::FULL_RACKS, Owner());
    }
}

Routine Restocker::TryRestocking() {
    if (m_State != RestockerState::IDLE)
        co_return;
    m_State = RestockerState::RESTOCKING;
    ResetTargets();

    // A copy, sorted by ascending value with ties in their old order; it also stays the same while
    // the routine is suspended.
    OrderedMap<int, int> candidates = InventoryManager::Instance()->Products();
    std::ranges::stable_sort(candidates, {}, &OrderedMap<int, int>::Entry::second);
    for (const int productID : candidates.Keys()) {
        m_TargetProductID = productID;
        // Both searches leave what they find in the target members, so a product that passes has
        // its display slot and rack slot set.
        if (EmployeeManager::Instance()->IsProductOccupied(productID) || !GetAvailableDisplaySlotToRestock() ||
            !CheckForAvailableRackSlotToTakeBox())
            continue;
        m_CheckTasks = false;
        SetClaim(true);
        co_await FetchBox();
        if (m_Box) {
            StartRoutine(PerformRestocking());
            co_return;
        }
        // Released before the next pass overwrites m_TargetProductID, which names the claim to
        // give up.
        SetClaim(false);
    }
    StartRoutine(GoToWaiting(RestockerState::IDLE));
}

// In this loop, continue jumps to the condition, so a rack slot that became unusable during the
// walk is replaced by another, until no rack has the product. The caller learns the outcome from
// m_Box.
Routine Restocker::FetchBox() {
    do {
        co_await GoToRack();
        if (!IsRackSlotStillAvailable(m_TargetRackSlot, m_TargetProductID))
            continue;
        // The displays may have changed during the walk; if none needs the product now, the box
        // stays on the rack.
        if (HasDisplaySlotToRestock())
            co_await PickUpBox();
        co_return;
    } while (CheckForAvailableRackSlotToTakeBox());
}

Routine Restocker::PickUpBox() {
    m_Box = m_TargetRackSlot->TakeBoxFromRack();
    if (!m_Box) {
        Log::Warning("There's no box coming from target rack slot: {}", m_TargetRackSlot->Owner().Name());
        co_return;
    }
    m_Box->SetRacked(false);
    Object& box = m_Box->Owner();
    // Kinematic, so that gravity and collisions do not pull the box out of the hands.
    box.Get<RigidBody>()->SetKinematic(true);
    SetSolid(box, false);
    box.KillTweens();
    box.SetParent(m_BoxHolder);
    box.TweenLocalPosition({}, m_BoxTransitionTime);
    box.TweenLocalRotation({}, m_BoxTransitionTime);
    // Remembered before it is overwritten; PlaceBox and DiscardBox put it back.
    m_CurrentBoxLayer = box.Layer();
    box.SetLayer(Layer::IgnoreRaycast);
    SetCarryingBox(true);
    co_await Seconds(m_BoxTransitionTime);
}

// Each pass serves one display slot. A box of 10 and a slot with room for 6 leave 4 for the next
// slot, or for a rack if no slot has room.
Routine Restocker::PerformRestocking() {
    while (m_Box->HasProducts() && HasDisplaySlotToRestock()) {
        co_await GoToDisplay();
        co_await PlaceProducts();
    }
    StartRoutine(DropBox());
}

Routine Restocker::PlaceProducts() {
    if (CanFillTargetSlot() && !m_Box->IsOpen()) {
        m_Box->OpenBox();
        co_await Seconds(kBoxOpeningTime);
    }
    // Tested before each product, because the slot can fill up or be carried off during the
    // pauses.
    while (CanFillTargetSlot() && m_Box->HasProducts()) {
        const Ref<Product> product = m_Box->GetProductFromBox();
        if (!product)
            co_return;
        const ItemQuantity unit = ItemQuantity::Of(m_TargetProductID, 1);
        m_TargetDisplaySlot->AddProduct(m_TargetProductID, product, unit);
        InventoryManager::Instance()->AddProductToDisplay(unit);
        co_await Seconds(m_PlacingProductsInterval);
    }
}

// Not a coroutine itself: it chooses when called and hands back the chosen routine.
Routine Restocker::DropBox() { return m_Box->HasProducts() ? PlaceBoxToRack() : ThrowBoxToTrashBin(); }

Routine Restocker::PlaceBoxToRack() {
    while (CheckForAvailableRackSlotToPlaceBox()) {
        co_await GoToRack();
        if (TargetRackSlotHasRoom()) {
            PlaceBox();
            // PlaceBox has set the state to IDLE through FinishTask; in another state
            // TryRestocking would return at once.
            StartRoutine(TryRestocking());
            co_return;
        }
    }
    StartRoutine(GoToWaiting(RestockerState::WAITING_FOR_AVAILABLE_RACK_SLOT));
}

void Restocker::PlaceBox() {
    m_Box->Owner().SetLayer(m_CurrentBoxLayer);
    SetSolid(m_Box->Owner(), true);
    m_TargetRackSlot->AddBox(m_Box->BoxID(), m_Box);
    m_Box->SetRacked(true);
    FinishTask();
}

Routine Restocker::ThrowBoxToTrashBin() {
    const Ref<Object> bin = FurnitureManager::Instance()->TrashBin;
    co_await GoTo(bin->Position(), bin->Rotation());
    DiscardBox();
    FinishTask();
    StartRoutine(TryRestocking());
}

void Restocker::DiscardBox() {
    InventoryManager::Instance()->RemoveBox(m_Box->Data());
    Pool::Despawn(m_Box);
    m_Box->Owner().SetLayer(m_CurrentBoxLayer);
    m_Box->ResetBox();
}

// The common end of a task. The claim is released while m_TargetProductID still names its product;
// the targets are cleared only when the next search begins.
void Restocker::FinishTask() {
    m_Box = {};
    SetCarryingBox(false);
    m_State = RestockerState::IDLE;
    SetClaim(false);
}

void Restocker::DropTheBox() {
    // Stopped first, or a suspended routine could resume and use the box after it is gone.
    StopRoutines();
    if (m_Box)
        DiscardBox();
    FinishTask();
    // The stopped chain may have switched the checks off, and nothing else would switch them on
    // again.
    m_CheckTasks = true;
}

Routine Restocker::GoToWaiting(RestockerState state) {
    const Ref<Object> place = EmployeeManager::Instance()->GetSpawnPosition(m_RestockerID);
    co_await GoTo(place->Position(), place->Rotation());
    // Set only on arrival, so that no check starts new work during the walk.
    m_State = state;
    m_CheckTasks = true;
}

Routine Restocker::GoTo(Vec3 target, Quat rotation) {
    co_await MoveTo(target);
    co_await RotateTo(rotation);
}

Routine Restocker::GoToDisplay() {
    const Ref<DisplaySlot> slot = m_TargetDisplaySlot;
    Vec3 place;
    do {
        place = slot->Owner().Position();
        // With the slot's forward along z and its customer position at z = 5, the restocker stops
        // at z = 4.7.
        co_await GoTo(slot->InteractionPosition() - kRoomForTheBox * slot->InteractionPositionForward(),
                      slot->InteractionRotation());
    } while (WasMovedFrom(slot, place));
}

Routine Restocker::GoToRack() {
    const Ref<RackSlot> slot = m_TargetRackSlot;
    Vec3 place;
    do {
        place = slot->Owner().Position();
        co_await GoTo(slot->InteractionPosition(), slot->InteractionRotation());
    } while (WasMovedFrom(slot, place));
}

Routine Restocker::MoveTo(Vec3 target) { return WalkTo(m_Agent, target, m_RotationSmoothness); }

Routine Restocker::RotateTo(Quat rotation) {
    Owner().TweenRotation(rotation, m_RotatingTime);
    co_await Seconds(m_RotatingTime);
}

// With a box in hand, one free place is enough. Without one, the slot must be low: at a share of
// 0.5 and a capacity of 12, a slot with 6 products qualifies and one with 7 does not.
bool Restocker::IsDisplaySlotAvailableToRestock(Ref<DisplaySlot> slot) const {
    if (!IsInPlace(slot) || slot->ProductID() != m_TargetProductID)
        return false;
    if (m_Box)
        return !slot->Full();
    const int capacity = IDManager::Instance()->ProductSO(m_TargetProductID)->GridLayoutInStorage.productCount;
    return m_MinFillRateForDisplaySlotsToRestock * float(capacity) >= float(slot->ProductCount());
}

bool Restocker::GetAvailableDisplaySlotToRestock() {
    DisplayManager& displays = *DisplayManager::Instance();
    const std::vector<Ref<DisplaySlot>> registered = displays.GetDisplaySlots(m_TargetProductID, false);
    if (registered.empty())
        return false;
    // The first slot that qualifies wins; the labelled empty ones are considered only after these,
    // and one is drawn at random.
    for (const Ref<DisplaySlot>& slot : registered) {
        if (IsDisplaySlotAvailableToRestock(slot)) {
            m_TargetDisplaySlot = slot;
            return true;
        }
    }
    std::vector<Ref<DisplaySlot>> labelled = displays.GetLabeledEmptyDisplaySlots(m_TargetProductID);
    std::erase_if(labelled, [this](const Ref<DisplaySlot>& slot) { return !IsDisplaySlotAvailableToRestock(slot); });
    if (labelled.empty())
        return false;
    m_TargetDisplaySlot = Random::Pick(labelled);
    return true;
}

bool Restocker::HasDisplaySlotToRestock() {
    return IsDisplaySlotAvailableToRestock(m_TargetDisplaySlot) || GetAvailableDisplaySlotToRestock();
}

bool Restocker::CanFillTargetSlot() const { return IsDisplaySlotAvailableToRestock(m_TargetDisplaySlot); }

bool Restocker::CheckForAvailableRackSlotToTakeBox() {
    m_TargetRackSlot = RackManager::Instance()->GetRackSlotThatHas(m_TargetProductID);
    return IsRackSlotStillAvailable(m_TargetRackSlot, m_TargetProductID);
}

bool Restocker::CheckForAvailableRackSlotToPlaceBox() {
    m_TargetRackSlot = RackManager::Instance()->GetRackSlotThatHasSpaceFor(m_TargetProductID);
    return TargetRackSlotHasRoom();
}

bool Restocker::IsRackSlotStillAvailable(Ref<RackSlot> slot, int productID) {
    return IsInPlace(slot) && slot->Data()->ProductID == productID && slot->HasProduct();
}

// An empty rack slot takes any product; one with boxes must hold the same product and have space
// left.
bool Restocker::TargetRackSlotHasRoom() const {
    if (!IsInPlace(m_TargetRackSlot))
        return false;
    return !m_TargetRackSlot->HasBox() ||
           (!m_TargetRackSlot->Full() && IsRackSlotStillAvailable(m_TargetRackSlot, m_TargetProductID));
}

void Restocker::ResetTargets() {
    m_TargetProductID = -1;
    m_TargetDisplaySlot = {};
    m_TargetRackSlot = {};
}

// Tells the manager only of a change, so repeated calls do nothing. The target product must not
// change while the claim is held.
void Restocker::SetClaim(bool claim) {
    if (std::exchange(m_HoldsClaim, claim) != claim)
        EmployeeManager::Instance()->OccupyProductID(m_TargetProductID, claim);
}

} // namespace tb

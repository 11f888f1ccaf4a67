#pragma once

#include "platform/scene/Component.h"

namespace tb {

class Box;
class DisplaySlot;
class NavAgent;
class RackSlot;
class RestockerAnimationController;

enum class RestockerState { IDLE, RESTOCKING, WAITING_FOR_AVAILABLE_RACK_SLOT };

/// A hired restocker, who keeps the displays filled from the boxes on the racks. Its work is a chain of routines, each
/// starting the next; a periodic check starts a chain while none is running. Every arrival tests its target again.
class Restocker final : public Component {
public:
    static constexpr float m_RotationSmoothness = 5;
    static constexpr float m_RotatingTime = 0.3f;
    static constexpr float m_BoxTransitionTime = 0.3f;
    static constexpr float m_PlacingProductsInterval = 0.2f;
    static constexpr float m_TaskCheckInterval = 5;
    static constexpr float m_FullRacksWarningInterval = 20;

    Ref<NavAgent> m_Agent;
    Ref<Object> m_BoxHolder;
    Ref<RestockerAnimationController> m_Animation;
    /// A display slot is worth a trip to the racks when it holds at most this share of its capacity.
    float m_MinFillRateForDisplaySlotsToRestock = 0.5f;

    int RestockerID() const { return m_RestockerID; }
    void SetRestockerID(int id) { m_RestockerID = id; }
    RestockerState State() const { return m_State; }
    bool CarryingBox() const { return m_CarryingBox; }
    void SetCarryingBox(bool carrying);
    /// Gives up the task, on being fired. A box in its hands is lost with what it holds.
    void DropTheBox();

private:
    void Update() override;
    void CheckWhileWaiting();

    Routine TryRestocking();
    Routine FetchBox();
    Routine PickUpBox();
    Routine PerformRestocking();
    Routine PlaceProducts();
    Routine DropBox();
    Routine PlaceBoxToRack();
    Routine ThrowBoxToTrashBin();
    Routine TryRestockingWhileWaitingForEmptyRack() { return PerformRestocking(); }
    Routine GoToWaiting(RestockerState state);
    Routine GoTo(Vec3 target, Quat rotation);
    Routine GoToDisplay();
    Routine GoToRack();
    Routine MoveTo(Vec3 target);
    Routine RotateTo(Quat rotation);

    bool GetAvailableDisplaySlotToRestock();
    bool IsDisplaySlotAvailableToRestock(Ref<DisplaySlot> slot) const;
    /// Keeps the target display slot if it is still good, or else finds another.
    bool HasDisplaySlotToRestock();
    bool CanFillTargetSlot() const;
    bool CheckForAvailableRackSlotToTakeBox();
    bool CheckForAvailableRackSlotToPlaceBox();
    static bool IsRackSlotStillAvailable(Ref<RackSlot> slot, int productID);
    bool TargetRackSlotHasRoom() const;
    void PlaceBox();
    void DiscardBox();
    void FinishTask();
    void ResetTargets();
    void SetClaim(bool claim);

    int m_RestockerID = -1;
    int m_TargetProductID = -1;
    bool m_HoldsClaim = false; // on the target product
    Ref<DisplaySlot> m_TargetDisplaySlot;
    Ref<RackSlot> m_TargetRackSlot;
    Ref<Box> m_Box;
    Layer m_CurrentBoxLayer = Layer::Box;
    bool m_CarryingBox = false;
    RestockerState m_State = RestockerState::IDLE;
    bool m_CheckTasks = true;
    double m_LastTaskCheckTime = 0;
    double m_LastFullRacksWarningTime = 0;
};

} // namespace tb

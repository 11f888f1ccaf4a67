/*
 * Announces when the player gains or loses control, following the end and start of the day.
 */
#include "world/player/PlayerController.h"

#include "management/day/DayCycleManager.h"

namespace tb {

void PlayerController::OnEnable() {
    DayCycleManager::Instance()->OnDayFinished.Connect(this, &PlayerController::DayFinished);
    DayCycleManager::Instance()->OnStartedNewDay.Connect(this, &PlayerController::NewDayStarted);
}

void PlayerController::EnableController(bool enable, bool includeCamera) {
    m_Enabled = enable;
    onControllerEnabled.Raise(enable, includeCamera);
}

void PlayerController::GoToPositon(Ref<Object> tran) {
    // Control is off while the pose changes, and listeners hear both switches. It ends switched
    // on, even if it was off before the call.
    EnableController(false, true);
    Owner().SetPose(tran->Position(), tran->Rotation());
    EnableController(true, true);
}

} // namespace tb

/*
 * Keeps the open flag in the saved progression and announces its changes. Opening also starts the
 * day cycle and the customers, provided that onboarding allows trading.
 */
#include "management/store/StoreStatus.h"

#include "customers/spawning/CustomerManager.h"
#include "foundation/save/SaveManager.h"
#include "management/day/DayCycleManager.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "presentation/onboarding/OnboardingManager.h"

namespace tb {

bool StoreStatus::IsOpen() const { return SaveManager::Instance()->Progression->IsStoreOpen; }

void StoreStatus::SetIsOpen(bool open) {
    // Repeating the current state raises no signal and does not start the day again.
    if (open == IsOpen())
        return;
    // Stored before the signal, so a listener that asks IsOpen gets the new state.
    SaveManager::Instance()->Progression->IsStoreOpen = open;
    onStoreStatusChaned.Raise(open);
    if (open && OnboardingManager::Instance()->AllowsTrading()) {
        DayCycleManager::Instance()->StartDayCycle();
        CustomerManager::Instance()->SetCanSpawnCustomer(true);
    }
    Log::Info("============== m_IsOpen {}", ToText(open));
}

void StoreStatus::Start() { DayCycleManager::Instance()->OnStartedNewDay.Connect(this, &StoreStatus::NewDayStarted); }

void StoreStatus::NewDayStarted() {
    SetIsOpen(false);
    // SetIsOpen(false) leaves spawning alone, so it is stopped here.
    CustomerManager::Instance()->SetCanSpawnCustomer(false);
}

} // namespace tb

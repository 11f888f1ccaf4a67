/*
 * Drives the tutorial from a step number kept in the save. NextStep stores the following step,
 * hides the one just done and, after a wait, has ShowStep display whichever step is then current.
 * Start re-enters that chain after a load, and also starts trading if the store is open and the
 * tutorial allows it. The expenses screen and the light-switch hint run beside the chain, on the
 * clock's signals.
 */
#include "presentation/onboarding/OnboardingManager.h"

#include "customers/spawning/CustomerManager.h"
#include "foundation/save/SaveManager.h"
#include "management/day/DayCycleManager.h"
#include "management/store/StoreStatus.h"
#include "platform/core/Log.h"
#include "presentation/warnings/WarningScreen.h"
#include "world/boxes/Box.h"
#include "world/boxes/BoxGenerator.h"
#include "world/carrying/PlayerObjectHolder.h"
#include "world/displays/DisplayManager.h"
#include "world/displays/DisplaySlot.h"
#include "world/screen/LeftTouchCanvas.h"

namespace tb {
namespace {

constexpr int kExpensesDay = 2; // the first day that costs rent

// A reference into the save's own data, so a change of step is part of the next save without
// further copying.
SaveManager::OnboardingContaioner& Saved() { return *SaveManager::Instance()->Onboarding; }

void EnableIndicator(const Ref<Object>& object, bool enable) {
    if (object)
        object->SetActive(enable);
}

void EnableIndicator(const OnboardingManager::Indicators& objects, bool enable) {
    for (const Ref<Object>& object : objects)
        EnableIndicator(object, enable);
}

void ShowScreen(const Ref<WarningScreen>& screen) {
    if (screen)
        screen->SetShow(true);
}

void EnableTouchArea(bool enable) { LeftTouchCanvas::Instance()->EnableTouch(enable); }

} // namespace

bool OnboardingManager::IsAt(int step) { return Instance() && Instance()->Step() == step; }

// Callers may repeat this freely: NextStep raises the step at once, so a second call for the same
// step no longer matches, even while the wait is running.
void OnboardingManager::AdvanceFrom(int step, float waitForNextStep) {
    if (IsAt(step))
        Instance()->NextStep(waitForNextStep, false);
}

int OnboardingManager::Step() const { return Saved().Step; }
void OnboardingManager::SetStep(int step) { Saved().Step = step; }
bool OnboardingManager::Lights() const { return Saved().LightsTutorial; }
void OnboardingManager::SetLights(bool done) { Saved().LightsTutorial = done; }
bool OnboardingManager::OverChange() const { return Saved().OverChange; }
void OnboardingManager::SetOverChange(bool done) { Saved().OverChange = done; }

void OnboardingManager::Start() {
    const Ref<DayCycleManager> clock = DayCycleManager::Instance();
    clock->OnStartedNewDay.Connect(this, &OnboardingManager::NewDayStarted);
    // Once the hint has been dismissed there is nothing left for the hourly check to do.
    if (!Lights())
        clock->OnFullHour.Connect(this, &OnboardingManager::CheckForLightsTutorialTime);

    if (!Completed() && !SkipOnboarding)
        ResumeChain();
    StartTradingIfOpen();
}

// The clock may already be gone when the scene is torn down.
void OnboardingManager::OnDisable() {
    if (const Ref<DayCycleManager> clock = DayCycleManager::Instance()) {
        clock->OnStartedNewDay.Disconnect(this);
        clock->OnFullHour.Disconnect(this);
    }
}

void OnboardingManager::ResumeChain() {
    if (Step() <= kWalk) {
        ShowScreen(m_WelcomeScreen);
        EnableIndicator(m_t0, true);
    }
    // These two hold the player still in front of something, and a load has put them back in the street.
    if (Step() == kPlaceProducts || Step() == kSetPrice) {
        // Finishing the step also turns the touch area back on. Step 3 (kPlaceProducts) resumes at
        // 2 (kAimAtDisplay), and step 6 (kSetPrice) at 5 (kAimAtPriceTag).
        FinishStep(Step());
        SetStep(Step() - 1);
    }
    // Called as from a load, this shows the saved step after a second instead of advancing past
    // it.
    NextStep(1, true);
}

// Used both after a load and when the chain reaches kOpenStore. Before that step AllowsTrading is
// false unless the tutorial is skipped, so an open store draws no customers from here.
void OnboardingManager::StartTradingIfOpen() {
    if (!StoreStatus::Instance()->IsOpen() || !AllowsTrading())
        return;
    CustomerManager::Instance()->SetCanSpawnCustomer(true);
    DayCycleManager::Instance()->StartDayCycle();
}

void OnboardingManager::NextStep(float waitForNextStep, bool calledFromLoad) {
    if (SkipOnboarding)
        return;
    if (!calledFromLoad) {
        // Stored before the old step is finished: finishing kOrderGoods raises
        // onOnboardingCompleted, and its listeners then already find Completed() true.
        SetStep(Step() + 1);
        FinishStep(Step() - 1);
    }
    // Moved before the wait, so the marker is in place when the step is shown.
    if (Step() == kAimAtPriceTag)
        PlaceSetPriceIndicator();
    // ShowStep reads the step when the wait ends, so if the chain has moved on meanwhile, the
    // newer step is shown.
    After(waitForNextStep, [this] { ShowStep(); });
}

void OnboardingManager::ShowStep() {
    switch (Step()) {
    case kWalk: return ShowWalkHint(true);
    case kPickUpBox: LoadBoxData(); return EnableIndicator(m_PickUpBoxStep, true);
    case kAimAtDisplay: return EnableIndicator(m_PlaceProductsStep, true);
    case kPlaceProducts: return ShowPlaceButtonStep();
    case kThrowBoxAway: return EnableIndicator(m_TrashBinStep, true);
    case kAimAtPriceTag: return EnableIndicator(m_SetPriceStep, true);
    case kSetPrice: EnableTouchArea(false); return EnableIndicator(m_ButtonSetPriceStep, true);
    case kOpenStore: return ShowOpenStoreStep();
    case kWaitForCustomer: SpawnFirstCustomer(); return EnableIndicator(m_WaitForCustomerStep, true);
    case kEnterCheckout: return EnableIndicator(m_InteractCheckoutStep, true);
    case kTakeCash:
    case kTakeCard: return EnableIndicator(m_ApproveCheckoutStep, true);
    case kOrderGoods: return EnableIndicator(m_OrderGoodsStep, true);
    }
}

// Two steps have no case because their indicators outlast them. What kTakeCash shows is shared
// with kTakeCard and hidden when that one finishes; the indicators of kAimAtPriceTag stay until
// ShowOpenStoreStep hides them.
void OnboardingManager::FinishStep(int step) {
    switch (step) {
    case kWalk: ShowWalkHint(false); return EnableIndicator(m_t0, false);
    case kPickUpBox: return EnableIndicator(m_PickUpBoxStep, false);
    case kAimAtDisplay: return EnableIndicator(m_PlaceProductsStep, false);
    case kPlaceProducts: EnableTouchArea(true); return EnableIndicator(m_PlaceButtonStep, false);
    case kThrowBoxAway: return EnableIndicator(m_TrashBinStep, false);
    case kSetPrice: EnableTouchArea(true); return EnableIndicator(m_ButtonSetPriceStep, false);
    case kOpenStore: return EnableIndicator(m_OpenStoreStep, false);
    case kWaitForCustomer: return EnableIndicator(m_WaitForCustomerStep, false);
    case kEnterCheckout: return EnableIndicator(m_InteractCheckoutStep, false);
    case kTakeCard: return EnableIndicator(m_ApproveCheckoutStep, false);
    case kOrderGoods: EnableIndicator(m_OrderGoodsStep, false); return onOnboardingCompleted.Raise();
    }
}

void OnboardingManager::ShowWalkHint(bool show) {
    if (m_Tutorial0.size() > 1)
        EnableIndicator(m_Tutorial0[1], show);
}

void OnboardingManager::ShowPlaceButtonStep() {
    // A quick player has emptied the box before being asked to.
    const Ref<Box> carried = PlayerObjectHolder::Instance()->m_ObjectHolder->GetInChildren<Box>();
    if (carried && !carried->HasProducts())
        return NextStep(0, false);
    EnableIndicator(m_PlaceButtonStep, true);
    // FinishStep turns touch on again when kPlaceProducts is done, so leaving this step by another
    // way must do so too.
    EnableTouchArea(false);
}

void OnboardingManager::ShowOpenStoreStep() {
    EnableIndicator(m_SetPriceStep, false);
    if (!StoreStatus::Instance()->IsOpen())
        return EnableIndicator(m_OpenStoreStep, true);
    // With the store already open, no prompt is needed. The step has just made AllowsTrading true,
    // so trading can start here, and the chain goes straight on to the first customer.
    StartTradingIfOpen();
    NextStep(0, false);
}

void OnboardingManager::PlaceSetPriceIndicator() {
    if (!m_SetPriceIndicator)
        return;
    // With no filled display to point at, the marker stays where it was.
    const Ref<DisplaySlot> slot = DisplayManager::Instance()->GetRandomFilledDisplay();
    if (!slot)
        return;
    const Object& tag = slot->PriceTagTransform();
    // Rotating the offset by the tag keeps the marker on the same side of it, whichever way the
    // display faces.
    m_SetPriceIndicator->SetPosition(tag.Position() + tag.Rotation() * m_SetPriceIndicatorOffset);
}

void OnboardingManager::LoadBoxData() {
    // The flag is in the saved progress, so showing kPickUpBox again after a load doesn't spawn a
    // second starter box.
    if (std::exchange(SaveManager::Instance()->Progression->MysteryBox, true))
        return;
    // The spawned box gets its own copy of the record, which leaves boxData as it was set up.
    const auto record = std::make_shared<BoxData>(*boxData);
    const Ref<Box> box =
        BoxGenerator::Instance()->SpawnBox(record->Transform.Position, record->Transform.Rotation, record);
    box->Setup(boxData->ProductID, true);
    Log::Info("SpawnBox");
}

void OnboardingManager::SpawnFirstCustomer() {
    const Ref<CustomerManager> customers = CustomerManager::Instance();
    // The first customer is placed by hand, at a chosen spot; regular spawning is allowed only
    // after that.
    customers->SpawnCustomer(m_FirstCustomerPosition->Position());
    customers->SetCanSpawnCustomer(true);
}

void OnboardingManager::NewDayStarted() {
    const Ref<DayCycleManager> clock = DayCycleManager::Instance();
    // Stays connected until the day matches, then disconnects, so the screen is shown once.
    if (clock->CurrentDay() != kExpensesDay)
        return;
    ShowScreen(m_ExpensesScreen);
    clock->OnStartedNewDay.Disconnect(this);
}

void OnboardingManager::CheckForLightsTutorialTime() {
    const Ref<DayCycleManager> clock = DayCycleManager::Instance();
    // Checks Lights() again because the hint may have been dismissed since Start connected this.
    if (!clock->HasReached(m_TimeToShowLightsTutorial, m_AM) || Lights())
        return;
    ShowLightsTutorial(true);
    clock->OnFullHour.Disconnect(this);
}

// Hiding the hint counts as dismissing it: that is recorded in the save, and Start then no longer
// connects the hourly check.
void OnboardingManager::ShowLightsTutorial(bool show) {
    EnableIndicator(m_LightsTutorial, show);
    if (show)
        m_ShowingLightsTutorial = true;
    else
        SetLights(true);
}

} // namespace tb

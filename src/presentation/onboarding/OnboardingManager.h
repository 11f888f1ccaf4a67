#pragma once

#include "platform/scene/SceneSingleton.h"

namespace tb {

class WarningScreen;
struct BoxData;

/// The first-play tutorial: a saved chain of steps, each advanced by the code that sees the player do what it asks.
class OnboardingManager final : public SceneSingleton<OnboardingManager> {
public:
    /// The values of `Step`.
    enum Steps : int {
        kWalk,
        kPickUpBox,
        kAimAtDisplay,
        kPlaceProducts,
        kThrowBoxAway,
        kAimAtPriceTag,
        kSetPrice,
        kOpenStore,
        kWaitForCustomer,
        kEnterCheckout,
        kTakeCash,
        kTakeCard,
        kOrderGoods,
        kCompleted,
    };
    using Indicators = std::vector<Ref<Object>>;

    bool SkipOnboarding = false;
    Ref<Object> m_t0;
    Indicators m_Tutorial0; // the second is the walk hint
    Indicators m_PickUpBoxStep;
    Indicators m_PlaceProductsStep;
    Indicators m_PlaceButtonStep;
    Indicators m_TrashBinStep;
    Indicators m_SetPriceStep;
    Indicators m_ButtonSetPriceStep;
    Indicators m_OpenStoreStep;
    Indicators m_WaitForCustomerStep;
    Indicators m_InteractCheckoutStep;
    Indicators m_ApproveCheckoutStep;
    Indicators m_OrderGoodsStep;
    Ref<Object> m_FirstCustomerPosition;
    Ref<Object> m_SetPriceIndicator;
    Vec3 m_SetPriceIndicatorOffset; // in the price tag's own axes
    Ref<Object> m_LightsTutorial;
    int m_TimeToShowLightsTutorial = 6;
    bool m_AM = false;
    Ref<WarningScreen> m_WelcomeScreen;
    Ref<WarningScreen> m_ExpensesScreen;
    std::shared_ptr<BoxData> boxData; // the starter box

    Signal<> onOnboardingCompleted;

    /// Whether the scene has a tutorial and it is at this step.
    static bool IsAt(int step);
    /// The usual hook: moves the tutorial on if it is waiting at this step.
    static void AdvanceFrom(int step, float waitForNextStep = 0);

    int Step() const;
    void SetStep(int step);
    bool Completed() const { return Step() >= kCompleted; }
    /// Whether an open store runs the clock and draws customers yet.
    bool AllowsTrading() const { return SkipOnboarding || Step() >= kOpenStore; }
    /// The light-switch hint was dismissed once.
    bool Lights() const;
    void SetLights(bool done);
    bool OverChange() const;
    void SetOverChange(bool done);
    bool ShowingLights() const { return m_ShowingLightsTutorial; }

    /// The step shows after the wait, in seconds of game time.
    void NextStep(float waitForNextStep, bool calledFromLoad);
    /// Hides what a step showed, without advancing.
    void FinishStep(int step);
    void ShowLightsTutorial(bool show);
    void ShowOverChangeWarning() {}

private:
    void Start() override;
    void OnDisable() override;

    void ResumeChain();
    void StartTradingIfOpen();
    void ShowStep();
    void ShowPlaceButtonStep();
    void ShowOpenStoreStep();
    void ShowWalkHint(bool show);
    void PlaceSetPriceIndicator();
    void LoadBoxData();
    void SpawnFirstCustomer();
    void NewDayStarted();
    void CheckForLightsTutorialTime();

    bool m_ShowingLightsTutorial = false;
};

} // namespace tb

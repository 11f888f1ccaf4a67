/*
 * Runs one full-screen ad from request to close. Present stops play and input and puts up the
 * screen; presses come back through Click and AskToClose, and Close lifts the stop before it tells
 * the game. A non-null m_Showing marks the stage as taken.
 */
#include "host/local_services/AdStage.h"

#include "host/local_services/Script.h"
#include "platform/core/Guard.h"
#include "platform/input/InputSystem.h"
#include "platform/services/Services.h"
#include "platform/streams/Scheduler.h"

namespace tb {

void AdStage::Present(AdKind kind, Notices notices) {
    if (m_Showing || !Script::Works(ServiceStep::AdShow))
        return Scheduler::Instance().InNextFrame(notices.onFailed);

    // This has to come before the next line, which moves notices away.
    Scheduler::Instance().InNextFrame(notices.onShown);
    m_Showing = std::make_shared<Showing>(std::move(notices));
    Time::Suspend();
    InputSystem::Instance().BlockGameInput(true);
    m_Screens->ShowAd(kind, [this] { Click(); }, [this] { AskToClose(); });
    if (kind == AdKind::Rewarded || kind == AdKind::RewardedInterstitial)
        CountDown(m_Showing, Services::Settings().rewardedSeconds);
}

// From 2.5 seconds it shows 3, 2, 1 and 0, with waits of 1, 1 and 0.5 in real time. The weak
// pointer ends the count once its ad has closed, so it cannot touch a later one.
void AdStage::CountDown(std::weak_ptr<Showing> showing, float seconds) {
    const auto current = showing.lock();
    if (!current)
        return;
    m_Screens->ShowSecondsLeft(int(std::ceil(seconds)));
    current->earned = seconds <= 0;
    if (current->earned)
        return;
    const float step = std::min(seconds, 1.0f);
    Scheduler::Instance().After(step, TimeBase::Real, [=, this] { CountDown(showing, seconds - step); });
}

void AdStage::Click() {
    if (m_Showing)
        Scheduler::Instance().InNextFrame(m_Showing->notices.onClicked);
}

// The screen stays up until the game hears of it, so that no press slips in between.
void AdStage::AskToClose() {
    if (m_Showing && !std::exchange(m_Showing->closing, true))
        Scheduler::Instance().InNextFrame([this] { Close(); });
}

void AdStage::Close() {
    // Emptied first, so that a notice may present the next ad at once.
    const std::shared_ptr<Showing> shown = std::move(m_Showing);
    m_Screens->HideAd();
    InputSystem::Instance().BlockGameInput(false);
    Time::Resume();
    if (shown->earned && shown->notices.onReward)
        Guard(shown->notices.onReward);
    shown->notices.onClosed();
}

} // namespace tb

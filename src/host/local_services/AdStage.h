#pragma once

#include "platform/services/IServiceScreens.h"

namespace tb {

/// Where the placeholder ads of both SDKs appear. It holds one full-screen ad at a time, which takes all input and
/// suspends play without touching the time scale.
class AdStage {
public:
    using Action = std::function<void()>;

    /// Each comes in a later frame than its cause.
    struct Notices {
        Action onShown;
        Action onFailed;
        Action onClicked = {};
        Action onReward = {}; // just before `onClosed`, if the ad was watched to the end
        Action onClosed;
    };

    explicit AdStage(std::shared_ptr<IServiceScreens> screens) : m_Screens(std::move(screens)) {}

    IServiceScreens& Screens() { return *m_Screens; }
    void Present(AdKind kind, Notices notices);

private:
    struct Showing {
        Notices notices;
        bool earned = false;
        bool closing = false;
    };

    void CountDown(std::weak_ptr<Showing> showing, float seconds);
    void Click();
    void AskToClose();
    void Close();

    std::shared_ptr<IServiceScreens> m_Screens;
    std::shared_ptr<Showing> m_Showing;
};

} // namespace tb

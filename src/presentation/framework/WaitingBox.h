#pragma once

#include "platform/scene/Component.h"

namespace tb {

class Button;
class Text;

/// What the two waiting overlays share. One locks the back rule while it shows; it is never stacked.
class WaitingOverlay : public Component {
public:
    using Action = std::function<void()>;

    Action action; // when a time-out fires
    Ref<Text> msgText;
    Ref<Button> cancelButton;
    Action onClickCancel;

    void ShowWaiting(float time) { ShowFor(time, {}); }
    /// In seconds of real time; it replaces a pending one.
    void TimeOut(float time);
    /// Does not hide while a queued show is outstanding.
    void HideWaiting(bool isLockEscape = false);
    void ForceHideWaiting(bool isLockEscape = false);
    void HideQueue();

    void SetCancelButton(Action onClick) { onClickCancel = std::move(onClick); }
    void ShowCancelButton();
    void HideCancelButton();

protected:
    void ShowOverlay(bool useTimeout, std::string_view status, bool isShowCancelButton);
    virtual void ShowFor(float time, Action onTimeOut);

    int _showQueue = 0;

private:
    void OnCreate() override;

    Tween _waitDispose;
};

class WaitingBox final : public WaitingOverlay {
public:
    Ref<Object> main;
    Ref<Object> minimise;

    /// Activates the one overlay.
    static Ref<WaitingBox> Setup();
    static void UpdateTextStatus(std::string_view status);

    using WaitingOverlay::ShowWaiting;
    void ShowWaiting(bool useTimeout, std::string_view status, bool isShowCancelButton, bool isMinimise);
    void ShowWaiting(float time, Action onTimeOut, bool isMinimise);
    void ShowQueue();
    void ToMinimise() { SetMinimised(true); }
    void ToMaximise() { SetMinimised(false); }

private:
    void ShowFor(float time, Action onTimeOut) override { ShowWaiting(time, std::move(onTimeOut), false); }
    void SetMinimised(bool minimised);

    static inline Ref<WaitingBox> instance;
};

class WaitingSmallBox final : public WaitingOverlay {
public:
    static Ref<WaitingSmallBox> Setup();
    static void UpdateTextStatus(std::string_view status);

    using WaitingOverlay::ShowWaiting;
    void ShowWaiting(bool useTimeout, std::string_view status, bool isShowCancelButton) {
        ShowOverlay(useTimeout, status, isShowCancelButton);
    }
    void ShowWaiting(float time, Action onTimeOut) { ShowFor(time, std::move(onTimeOut)); }
    void ShowQueue();

private:
    static inline Ref<WaitingSmallBox> instance;
};

} // namespace tb

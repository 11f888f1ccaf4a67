/*
 * Runs one shared dialog that is filled anew for each message. Setup shows it, and then one of the
 * AddMessage methods sets its texts and buttons; the richer variants call the plainer one and
 * switch back on what it hid.
 */
#include "presentation/framework/ConfirmBox.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/framework/WaitingBox.h"

namespace tb {

Ref<ConfirmBox> ConfirmBox::Setup() {
    if (Load(instance, "UI/Popups/ConfirmBox"))
        instance->Show();
    return instance;
}

void ConfirmBox::AddMessageYesNo(std::string_view str, std::string_view message, Action actionYes, Action actionNo,
                                 std::string_view stringYes, std::string_view stringNo) {
    AddMessageYesHasCloseBtn(str, message, std::move(actionYes));
    // Has to follow the call above, which ends up hiding the No button.
    Offer(*noBtn, std::move(actionNo));
    textYes->SetText(stringYes.empty() ? "Yes" : stringYes);
    textNo->SetText(stringNo.empty() ? "No" : stringNo);
}

void ConfirmBox::AddMessageYes(std::string_view str, std::string_view message, Action actionYes) {
    titleText->SetText(str);
    messegerText->SetText(message);
    Offer(*yesBtn, std::move(actionYes));
    noBtn->Owner().SetActive(false);
    closeBtn->Owner().SetActive(false);
}

void ConfirmBox::AddMessageYesHasCloseBtn(std::string_view str, std::string_view message, Action actionYes) {
    AddMessageYes(str, message, std::move(actionYes));
    closeBtn->Owner().SetActive(true);
}

void ConfirmBox::Offer(Button& button, Action action) {
    button.Owner().SetActive(true);
    // Without this, the reused button would also run the actions of earlier messages.
    button.onClick.Clear();
    button.onClick.Connect(this, [this, action = std::move(action)] {
        // Closing first lets the action call Setup again: Show then cuts the shrink short and
        // opens the box anew.
        Close();
        if (action)
            action();
    });
}

void ConfirmBox::DoClose() {
    // Lets the shrink start from full size even when the entrance was cut off halfway.
    if (mainPanel)
        mainPanel->SetLocalScale(1);
    BaseBox::DoClose();
    if (moreActionOff)
        moreActionOff();
}

void ConfirmBox::OnDisable() {
    BaseBox::OnDisable();
    RunOnce(actionHide);
}

Routine NetHelper::TimeOutLogin() {
    co_await Seconds(5);
    // Setup also activates the overlay, so the hide has to come after it.
    if (const Ref<WaitingBox> overlay = WaitingBox::Setup())
        overlay->HideWaiting(false);
    if (const Ref<ConfirmBox> box = ConfirmBox::Setup())
        box->AddMessageYes("Notification", "Can't Connect to Server. Please connect try again", {});
}

} // namespace tb

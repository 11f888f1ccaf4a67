#pragma once

#include "presentation/framework/BaseBox.h"

namespace tb {

class Button;
class Text;

/// A message with Yes, No and close buttons. Yes and No close the box, and then run their action.
class ConfirmBox final : public BaseBox {
public:
    Action moreActionOff; // on every close
    Action actionCloseButton;
    Action actionHide; // once, when the closing has ended
    Ref<Button> yesBtn;
    Ref<Text> textYes;
    Ref<Button> noBtn;
    Ref<Text> textNo;
    Ref<Button> closeBtn;
    Ref<Text> titleText;
    Ref<Text> messegerText;

    /// Shows the one box.
    static Ref<ConfirmBox> Setup();

    void AddMessageYesNo(std::string_view str, std::string_view message, Action actionYes, Action actionNo,
                         std::string_view stringYes = "", std::string_view stringNo = "");
    void AddMessageYes(std::string_view str, std::string_view message, Action actionYes);
    void AddMessageYesHasCloseBtn(std::string_view str, std::string_view message, Action actionYes);

private:
    void DoClose() override;
    void OnDisable() override;
    void Offer(Button& button, Action action);

    static inline Ref<ConfirmBox> instance;
};

namespace NetHelper {
/// After 5 s, swaps the waiting overlay for a message that the server cannot be reached.
Routine TimeOutLogin();
} // namespace NetHelper

} // namespace tb

#pragma once

#include "platform/ui/Button.h"

namespace tb {

class ScrollList;
class Text;

/// One of several options, chosen from a list that opens on a click.
class Dropdown final : public Control {
public:
    Ref<Text> m_Caption;
    Ref<Button> m_Popup; // inactive until opened; covers the screen, so that a press beside the list closes it
    Ref<UiRect> m_Panel; // in the popup: hangs below the dropdown, or stands above it when there is no room
    Ref<ScrollList> m_List;
    std::function<Ref<Button>(Object& list, const std::string& option, bool chosen)> m_AddItem;
    Signal<int> onValueChanged;

    const std::vector<std::string>& Options() const { return m_Options; }
    /// Keeps the value as far as it can, and raises nothing. `shown` is what the player reads for each option, where
    /// that is not the option itself.
    void SetOptions(std::vector<std::string> options, std::vector<std::string> shown = {});
    int Value() const { return m_Value; }
    /// Clamped to the options.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsOpen() const;
    void Open();
    void Close();

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnClick(const Pointer&) override { Open(); }
    void FillList();
    void PlacePanel();
    const std::string& Shown(int index) const;

    std::vector<std::string> m_Options;
    std::vector<std::string> m_Shown;
    int m_Value = 0;
};

} // namespace tb

/*
 * Keeps an index into the options and shows it in the caption. Opening rebuilds the list, places
 * the panel and scrolls to the chosen item. Choosing an item closes the popup before it sets the
 * value, so listeners find the list closed.
 */
#include "platform/ui/Dropdown.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"

namespace tb {

void Dropdown::OnCreate() {
    m_Popup->onClick.Connect(this, &Dropdown::Close);
    SetValueWithoutNotify(m_Value);
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::SetOptions(std::vector<std::string> options, std::vector<std::string> shown) {
    m_Options = std::move(options);
    m_Shown = std::move(shown);
    Close();
    SetValueWithoutNotify(m_Value);
}

void Dropdown::SetValue(int index) {
    const int before = m_Value;
    SetValueWithoutNotify(index);
    if (m_Value != before)
        onValueChanged.Raise(m_Value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The order of the two matters: without options, min gives -1 and max lifts it to 0. With
    // three options, 7 becomes 2.
    m_Value = std::max(std::min(index, int(m_Options.size()) - 1), 0);
    if (m_Caption)
        m_Caption->SetText(m_Options.empty() ? "" : Shown(m_Value));
}

const std::string& Dropdown::Shown(int index) const {
    return index < int(m_Shown.size()) ? m_Shown[index] : m_Options[index];
}

bool Dropdown::IsOpen() const { return m_Popup && m_Popup->Owner().ActiveSelf(); }

void Dropdown::Open() {
    if (IsOpen() || m_Options.empty())
        return;
    FillList();
    m_Popup->Owner().SetActive(true);
    PlacePanel();
    // Relies on m_AddItem adding one child for each option, so that the value is also the index of
    // its item.
    m_List->Reveal(UiRect::Of(*m_List->Content().Children()[m_Value]));
}

void Dropdown::Close() {
    if (IsOpen())
        m_Popup->Owner().SetActive(false);
}

void Dropdown::FillList() {
    Object& content = m_List->Content();
    while (!content.Children().empty())
        content.Children().back()->DestroyNow();
    for (int i = 0; i < int(m_Options.size()); ++i) {
        m_AddItem(content, Shown(i), i == m_Value)->onClick.Connect(this, [this, i] {
            Close();
            SetValue(i);
        });
    }
}

void Dropdown::PlacePanel() {
    constexpr float kGap = 6;
    const auto hang = [this](float side, float gap) {
        // Side 1 ties the panel's top to the dropdown's bottom edge, and side 0 its bottom to the
        // top edge. The opposite pivot makes it grow away from the dropdown.
        m_Panel->SetAnchors({0, side}, {1, side}).SetPivot({0.5f, 1 - side}).SetOffset({0, gap});
    };
    const auto bottom = [](UiRect& rect) { return (rect.Placed().toCanvas * rect.Size()).y; };
    hang(1, kGap);
    if (const Ref<Canvas> root = Frame().RootCanvas(); root && bottom(*m_Panel) > bottom(root->Frame()))
        hang(0, -kGap);
}

} // namespace tb

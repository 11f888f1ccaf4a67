/*
 * Edits UTF-8 text with a caret kept as a byte offset. Typing and erasing work out a new value and
 * caret for Commit, and Show then brings the text, placeholder, selection and caret up to date.
 * The UiSystem holds the focused field, and a field that takes the focus first ends the edit of
 * the one before it. The glyphs of the layout tell where the caret may stop.
 */
#include "platform/ui/InputField.h"

#include "platform/text/Utf8.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace tb {

bool InputField::IsFocused() const { return UiSystem::Instance().Focused().Get() == this; }

void InputField::Focus() {
    if (IsFocused() || !IsRunning())
        return;
    if (const Ref<InputField> other = UiSystem::Instance().Focused())
        other->Unfocus();
    UiSystem::Instance().SetFocused(this);
    m_CaretAt = int(m_Value.size());
    m_AllSelected = !m_Value.empty();
    Show();
    onSelect.Raise();
}

void InputField::Unfocus() {
    if (!IsFocused())
        return;
    // The focus goes first, so Show hides the caret, and a listener that disables this field does
    // not end the edit twice.
    UiSystem::Instance().SetFocused({});
    m_AllSelected = false;
    Show();
    onEndEdit.Raise(std::string(m_Value));
}

void InputField::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

void InputField::OnClick(const Pointer& pointer) {
    if (!IsFocused())
        return Focus();
    const float x = m_Text->Frame().ScreenToLocal(pointer.position).value_or(Vec2(0)).x;
    const TextLayout& layout = m_Text->Layout();
    // Finds the first glyph whose middle is right of the pointer: for one from 10 to 20, 14 puts
    // the caret before it and 16 moves on.
    const auto after = std::ranges::find_if(layout.Glyphs(), [&](const TextLayout::Glyph& glyph) {
        return x < glyph.pen.x + glyph.advance * layout.Scale() / 2;
    });
    MoveCaret(int(after == layout.Glyphs().end() ? m_Value.size() : after->source));
}

void InputField::SetText(std::string value) {
    if (value == m_Value)
        return;
    SetTextWithoutNotify(value);
    onValueChanged.Raise(value);
}

void InputField::SetTextWithoutNotify(std::string value) {
    if (value == m_Value)
        return;
    m_Value = std::move(value);
    m_CaretAt = int(m_Value.size());
    Show();
}

void InputField::Type(std::string_view characters) {
    // Each character meets the limit and the validator by itself, so some may go in while others
    // are refused.
    for (std::size_t at = 0; at < characters.size(); at = Utf8::Next(characters, at))
        Insert(characters.substr(at, Utf8::Next(characters, at) - at));
}

void InputField::Insert(std::string_view character) {
    std::string value = m_AllSelected ? "" : m_Value;
    int caret = m_AllSelected ? 0 : m_CaretAt;
    // Counts characters by skipping continuation bytes. A full selection is about to be replaced,
    // so it leaves the whole limit free.
    if (std::ranges::count_if(value, std::not_fn(Utf8::IsContinuation)) >= m_CharacterLimit)
        return;
    // Nothing is inserted here once a validator accepts, so it has to update the value and caret
    // itself. It is given one byte, so longer characters are refused.
    if (!m_Validator) {
        value.insert(caret, character);
        caret += int(character.size());
    } else if (character.size() > 1 || m_Validator(value, caret, character[0]) == 0) {
        return;
    }
    Commit(std::move(value), caret);
}

void InputField::Edit(Key key) {
    switch (key) {
    case Key::Backspace: return Erase(-1);
    case Key::Delete: return Erase(1);
    // A full selection collapses to the start. Right needs no such case, because the caret is then
    // already at the end.
    case Key::Left: return MoveCaret(m_AllSelected ? 0 : Neighbour(-1));
    case Key::Right: return MoveCaret(Neighbour(1));
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(int(m_Value.size()));
    case Key::Return:
    // Submitting falls through to end the edit as well. Escape also keeps the text, since nothing
    // restores an earlier one.
    case Key::KeypadEnter: onSubmit.Raise(std::string(m_Value)); [[fallthrough]];
    case Key::Escape: return Unfocus();
    default: return;
    }
}

// The caret stops only before something that is shown, or at the end: never inside a tag.
int InputField::Neighbour(int direction) const {
    // Relies on glyphs in the order of their source. With stops at 0 and 4 and an end of 5, Right
    // from 0 gives 4, and so does Left from 5.
    int before = 0;
    for (const TextLayout::Glyph& glyph : m_Text->Layout().Glyphs()) {
        const int stop = int(glyph.source);
        if (direction > 0 && stop > m_CaretAt)
            return stop;
        if (stop < m_CaretAt)
            before = stop;
    }
    return direction > 0 ? int(m_Value.size()) : before;
}

void InputField::Erase(int direction) {
    if (m_AllSelected)
        return Commit("", 0);
    const int at = direction < 0 ? Neighbour(-1) : m_CaretAt;
    if (direction < 0 && at == m_CaretAt)
        return;
    // At the end of the text Next returns its size, so Delete removes nothing and Commit raises no
    // change.
    Commit(std::string(m_Value).erase(at, Utf8::Next(m_Value, at) - at), at);
}

void InputField::Commit(std::string value, int caret) {
    const bool changed = std::exchange(m_Value, value) != value;
    MoveCaret(caret);
    // Raised last and with a local copy, so a listener finds the caret settled and may set another
    // text.
    if (changed)
        onValueChanged.Raise(value);
}

void InputField::MoveCaret(int to) {
    m_CaretAt = std::clamp(to, 0, int(m_Value.size()));
    m_AllSelected = false;
    Show();
}

void InputField::Show() {
    m_Text->SetText(m_Value);
    if (m_Placeholder)
        m_Placeholder->SetActive(m_Value.empty());
    const bool focused = IsFocused();
    m_Selection->Owner().SetActive(focused && m_AllSelected);
    m_Caret->Owner().SetActive(focused && !m_AllSelected);
    // Restarting the blink on each update keeps the caret visible for a full interval after a key.
    m_Blinking.Stop();
    if (!focused)
        return;

    // Read after SetText, so that the selection and caret are placed by the new text.
    const TextLayout& layout = m_Text->Layout();
    m_Selection->SetOffset({layout.Extent().min.x, 0}).SetWidth(layout.Extent().Size().x);
    m_Caret->SetOffset({layout.CaretX(m_CaretAt), 0});
    if (!m_AllSelected)
        m_Blinking = StartRoutine(Blink());
}

Routine InputField::Blink() {
    for (;;) {
        co_await RealSeconds(0.53f);
        m_Caret->Owner().SetActive(!m_Caret->Owner().ActiveSelf());
    }
}

} // namespace tb

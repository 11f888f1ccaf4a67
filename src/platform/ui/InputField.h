#pragma once

#include "platform/ui/Control.h"

namespace tb {

class Text;

/// One line of typed text. Return, Escape or a press elsewhere ends the editing.
class InputField final : public Control {
public:
    /// Called for each typed ASCII character (others are refused). It puts the character in and moves the caret, a byte
    /// offset, itself; answering 0 refuses it and leaves both as they were.
    using Validator = std::function<char(std::string& text, int& caret, char typed)>;

    Ref<Text> m_Text;
    Ref<Object> m_Placeholder; // shown while it is empty
    Ref<UiRect> m_Caret;       // these two are children of the text
    Ref<UiRect> m_Selection;
    Validator m_Validator;
    int m_CharacterLimit = 64;

    Signal<const std::string&> onValueChanged;
    Signal<> onSelect;
    /// Return was pressed; `onEndEdit` follows.
    Signal<const std::string&> onSubmit;
    Signal<const std::string&> onEndEdit;

    const std::string& Value() const { return m_Value; }
    /// Not validated; it may hold tags.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    int Caret() const { return m_CaretAt; }

    bool IsFocused() const;
    /// Selects all of it, so that typing replaces it.
    void Focus();
    void Unfocus();

    // From the UI system.
    void Type(std::string_view characters);
    void Edit(Key key);

private:
    void OnCreate() override { Show(); }
    void OnDisable() override;
    void OnClick(const Pointer& pointer) override;
    void Insert(std::string_view character);
    void Erase(int direction);
    void Commit(std::string value, int caret);
    void MoveCaret(int to);
    int Neighbour(int direction) const;
    void Show();
    Routine Blink();

    std::string m_Value;
    int m_CaretAt = 0;
    bool m_AllSelected = false;
    RoutineHandle m_Blinking;
};

} // namespace tb

#pragma once

#include "platform/localization/Localization.h"
#include "platform/scene/Component.h"

namespace tb {

class Text;

/// Keeps the `Text` of its object filled from a table, through every change of language, entry, argument or variable.
class LocalizedText final : public Component {
public:
    explicit LocalizedText(LocalizationEntry entry = {}) : m_String{std::move(entry)} {}

    Signal<const std::string&> onChanged;

    const LocalizationEntry& Entry() const { return m_String.entry; }
    const std::vector<std::string>& Arguments() const { return m_String.arguments; }
    /// While there is no entry, the text is left alone.
    void SetEntry(LocalizationEntry entry);
    void Set(LocalizationEntry entry, std::vector<std::string> arguments);
    void SetArguments(std::vector<std::string> arguments);
    void SetVariable(const std::string& name, std::string value);

    const std::string& Value() const { return m_Value; }
    Ref<Text> Target();
    void Refresh();

private:
    void OnCreate() override;

    LocalizedString m_String;
    std::string m_Value;
    Ref<Text> m_Target;
};

} // namespace tb

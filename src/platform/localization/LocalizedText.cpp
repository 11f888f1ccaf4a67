/*
 * Resolves a localized string and pushes the result into a text component. Each setter changes one
 * part of the string and then refreshes, and signals for locale and global changes lead to the
 * same refresh. Listeners hear of it only if the resolved value differs.
 */
#include "platform/localization/LocalizedText.h"

#include "platform/ui/Text.h"

namespace tb {

void LocalizedText::OnCreate() {
    Localization::OnLocaleChanged().Connect(this, &LocalizedText::Refresh);
    Localization::OnGlobalChanged().Connect(this, &LocalizedText::Refresh);
    Refresh();
}

void LocalizedText::SetEntry(LocalizationEntry entry) {
    m_String.entry = std::move(entry);
    Refresh();
}

void LocalizedText::Set(LocalizationEntry entry, std::vector<std::string> arguments) {
    // Stored without a refresh, so that the one in `SetEntry` sees the new entry and arguments
    // together.
    m_String.arguments = std::move(arguments);
    SetEntry(std::move(entry));
}

void LocalizedText::SetArguments(std::vector<std::string> arguments) {
    m_String.arguments = std::move(arguments);
    Refresh();
}

void LocalizedText::SetVariable(const std::string& name, std::string value) {
    m_String.variables[name] = std::move(value);
    Refresh();
}

Ref<Text> LocalizedText::Target() {
    if (!m_Target)
        m_Target = Get<Text>();
    return m_Target;
}

void LocalizedText::Refresh() {
    if (m_String.entry.TableEntry.empty())
        return;
    const std::string before = std::exchange(m_Value, m_String.Resolve());
    if (const Ref<Text> text = Target())
        text->SetText(m_Value);
    if (m_Value != before)
        onChanged.Raise(m_Value);
}

} // namespace tb

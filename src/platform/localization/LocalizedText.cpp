#include "platform/localization/LocalizedText.h"

#include "platform/ui/Text.h"

namespace tb {

void LocalizedText::OnCreate() {
    Localization::OnLocaleChanged().Connect(this, &LocalizedText::Refresh);
    Localization::OnGlobalChanged().Connect(this, &LocalizedText::OnGlobalChanged);
    Refresh();
}

void LocalizedText::SetEntry(LocalizationEntry entry) {
    m_String.entry = std::move(entry);
    Refresh();
}

void LocalizedText::Set(LocalizationEntry entry, std::vector<std::string> arguments) {
    m_String.entry = std::move(entry);
    SetArguments(std::move(arguments));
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
    std::string value = m_String.Resolve();
    const bool changed = value != m_Value;
    m_Value = std::move(value);
    if (Target())
        m_Target->SetText(m_Value);
    if (changed)
        onChanged.Raise(m_Value);
}

// Most texts use no global, and must keep whatever the game has since written over them.
void LocalizedText::OnGlobalChanged() {
    if (Localization::Has(m_String.entry) && m_String.Resolve() != m_Value)
        Refresh();
}

} // namespace tb

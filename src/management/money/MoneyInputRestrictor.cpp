/*
 * Turns what was typed into money text when editing ends: the text is parsed as a float, then
 * written back in a format that depends on the field's font size.
 */
#include "management/money/MoneyInputRestrictor.h"

#include "foundation/helpers/Extensions.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace tb {

void MoneyInputRestrictor::OnCreate() {
    m_InputField = Get<InputField>();
    m_InputField->onEndEdit.Connect(this, &MoneyInputRestrictor::OnEndEdit);
}

void MoneyInputRestrictor::OnEndEdit(const std::string& text) {
    m_InputField->SetText(Extensions::ToMoneyText(Extensions::TryParseToFloat(text), m_InputField->m_Text->FontSize()));
}

} // namespace tb

/*
 * Writes an amount into a text as money, formatted for that text's own font size.
 */
#pragma once

#include "foundation/helpers/Extensions.h"
#include "platform/ui/Text.h"

namespace tb {

inline void ShowMoney(const Ref<Text>& text, float amount) {
    text->SetText(Extensions::ToMoneyText(amount, text->FontSize()));
}

} // namespace tb

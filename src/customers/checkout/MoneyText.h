#pragma once

#include "foundation/helpers/Extensions.h"
#include "platform/ui/Text.h"

namespace tb {

/// Writes an amount at the text's own size.
inline void ShowMoney(Text& text, float amount) { text.SetText(Extensions::ToMoneyText(amount, text.FontSize())); }

} // namespace tb

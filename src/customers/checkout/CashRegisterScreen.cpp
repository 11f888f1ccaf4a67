/*
 * Writes the amounts of a sale to the register's four text lines through ShowMoney, and colours
 * the change line; each Ref must be set before its setter is called.
 */
#include "customers/checkout/CashRegisterScreen.h"

#include "customers/checkout/MoneyText.h"

namespace tb {

void CashRegisterScreen::SetTotalText(float amount) { ShowMoney(*m_TotalText, amount); }

void CashRegisterScreen::SetReceivedText(float amount) { ShowMoney(*m_ReceivedText, amount); }

void CashRegisterScreen::SetCorrectChangeText(float amount) { ShowMoney(*m_CorrectChangeText, amount); }

void CashRegisterScreen::SetChangeText(float amount) { ShowMoney(*m_ChangeText, amount); }

void CashRegisterScreen::SetChangeTextColor(Color color) { m_ChangeText->SetColor(color); }

} // namespace tb

#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace tb {

class Text;

/// Marks the register on a counter.
class CashRegister final : public Component {};

/// The register's four lines.
class CashRegisterScreen final : public Component {
public:
    Ref<Text> m_TotalText;
    Ref<Text> m_ReceivedText;
    Ref<Text> m_CorrectChangeText;
    Ref<Text> m_ChangeText;

    void SetTotalText(float amount);
    void SetReceivedText(float amount);
    void SetCorrectChangeText(float amount);
    void SetChangeText(float amount);
    void SetChangeTextColor(Color color);
};

} // namespace tb

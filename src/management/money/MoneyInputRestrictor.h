#pragma once

#include "platform/scene/Component.h"

namespace tb {

class InputField;

/// Rewrites whatever was typed into its object's input field as an amount of money.
class MoneyInputRestrictor final : public Component {
public:
    void OnEndEdit(const std::string& text);

private:
    void OnCreate() override;

    Ref<InputField> m_InputField;
};

} // namespace tb

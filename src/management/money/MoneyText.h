#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Template.h"

namespace tb {

class Text;

/// The balance on the HUD. Each change makes it jump and floats the amount beside it.
class MoneyText final : public Component {
public:
    Color m_PositiveBalanceColor;
    Color m_NegativeBalanceColor;
    Template m_MoneyIndicator;
    Ref<Object> m_IndicatorPosition;
    float m_AnimationScale = 0; // these two are not read: the jump is fixed
    float m_AnimationDuration = 0;

private:
    void OnCreate() override;
    void Start() override;
    void UpdateText(float amount);

    Ref<Text> m_MoneyText;
};

} // namespace tb

#pragma once

#include "platform/scene/Component.h"

namespace tb {

/// One note or coin.
class Money final : public Component {
public:
    float m_Value = 0;

    float Value() const { return m_Value; }
    void SetValue(float value) { m_Value = value; }
};

} // namespace tb

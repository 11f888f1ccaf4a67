#pragma once

#include "platform/localization/LocalizedText.h"
#include "platform/ui/Text.h"

namespace tb {

/// One line of the hints window.
class HintLine final : public Component {
public:
    Ref<LocalizedText> m_Text;
    Ref<Text> m_Key;
};

} // namespace tb

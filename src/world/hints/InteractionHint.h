#pragma once

#include "platform/ui/Text.h"

namespace tb {

/// A label that hides when it is given an empty text.
class InteractionHint final : public Component {
public:
    Ref<Text> m_HintText;

    void SetHintText(std::string_view hintText) {
        Object& label = m_HintText->Owner();
        if (hintText.empty() && label.ActiveSelf())
            return label.SetActive(false);
        m_HintText->SetText(hintText);
        label.SetActive(true);
    }
};

} // namespace tb

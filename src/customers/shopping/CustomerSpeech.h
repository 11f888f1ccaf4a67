#pragma once

#include "platform/scene/Component.h"

namespace tb {

class LocalizedText;
class Text;

/// A remark in a bubble over someone's head. It keeps turning towards the player.
class CustomerSpeech final : public Component {
public:
    Ref<Text> m_SpeechText;
    Ref<LocalizedText> m_LocalizeStringEvent;
    Ref<Object> m_Bubble;
    Ref<Object> m_TailBelow;
    Ref<Object> m_TailAbove;
    /// The view from a counter ends just above people's heads, so there the bubble hangs below the chin.
    Vec3 m_PlaceWhileServing;
    float m_OrthoCamSmoothness = 1; // the share of the remaining turn made in each frame

    void Setup(const std::string& tableCollection, const std::string& key, const std::vector<std::string>& args);
    float SpeechTextFontSize() const;

private:
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

    Ref<Object> m_player;
};

} // namespace tb

#include "customers/shopping/CustomerSpeech.h"

#include "platform/localization/LocalizedText.h"
#include "platform/ui/Text.h"
#include "world/player/PlayerController.h"

namespace tb {

void CustomerSpeech::Setup(const std::string& tableCollection, const std::string& key,
                           const std::vector<std::string>& args) {
    m_LocalizeStringEvent->Set({tableCollection, key}, args.empty() ? m_LocalizeStringEvent->Arguments() : args);
    m_SpeechText->SetEnabled(true);
}

float CustomerSpeech::SpeechTextFontSize() const { return m_SpeechText->FontSize(); }

void CustomerSpeech::Start() {
    if (const Ref<PlayerController> player = PlayerController::Instance())
        m_player = player->Owner();
}

void CustomerSpeech::LateUpdate() {
    if (!m_player)
        return;
    const Quat facing = LookRotation(Flat(m_player->Position() - Owner().Position()));
    Owner().SetRotation(Slerp(Owner().Rotation(), facing, m_OrthoCamSmoothness));
}

void CustomerSpeech::OnDisable() { m_SpeechText->SetEnabled(false); }

} // namespace tb

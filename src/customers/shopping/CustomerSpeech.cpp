/*
 * Shows a remark and keeps its bubble turned to the viewer. Setup fills and enables the text,
 * OnDisable hides it again, and LateUpdate turns the bubble each frame once Start has found the
 * player. While a counter is being served, the checkout camera replaces the player as viewer, and
 * the bubble changes its place and tail.
 */
#include "customers/shopping/CustomerSpeech.h"

#include "customers/checkout/CheckoutInteraction.h"
#include "platform/localization/LocalizedText.h"
#include "platform/ui/Text.h"
#include "world/player/PlayerController.h"

namespace tb {

void CustomerSpeech::Setup(const std::string& tableCollection, const std::string& key,
                           const std::vector<std::string>& args) {
    // Without new arguments, the ones set before stay in use.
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
    const Ref<CheckoutInteraction> counter = CheckoutInteraction::Instance();
    const bool serving = counter && counter->IsServing();
    const Object& viewer = serving ? *counter->checkOutVCam : *m_player;
    const Quat facing = LookRotation(Flat(viewer.Position() - Owner().Position()));
    Owner().SetRotation(Slerp(Owner().Rotation(), facing, m_OrthoCamSmoothness));
    m_Bubble->SetLocalPosition(serving ? m_PlaceWhileServing : Vec3());
    m_TailBelow->SetActive(!serving);
    m_TailAbove->SetActive(serving);
}

void CustomerSpeech::OnDisable() { m_SpeechText->SetEnabled(false); }

} // namespace tb

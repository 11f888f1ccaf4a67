/*
 * Picks the first applicable cue on each update and redraws the card only when that cue or the
 * input device has changed.
 */
#include "presentation/onboarding/TutorialHint.h"

#include "platform/localization/LocalizedText.h"
#include "presentation/onboarding/TutorialPointer.h"

namespace tb {

void TutorialHint::Update() {
    const auto found = std::ranges::find_if(m_Cues, [](const Cue& cue) { return !cue.applies || cue.applies(); });
    const Cue* due = found == m_Cues.end() ? nullptr : &*found;
    if (due != m_Shown || m_Device != Input::LastDevice())
        Show(due);
}

void TutorialHint::Show(const Cue* cue) {
    m_Shown = cue;
    m_Device = Input::LastDevice();
    m_Card->SetActive(cue != nullptr);
    m_Pointer->PointAt(cue && cue->target ? cue->target() : nullptr, cue ? cue->offset : Vec3());
    if (!cue)
        return;
    m_Title->SetEntry({kTable, cue->key});
    // A cue with the key "box" takes its advice from "box.touch" on a touch device and from
    // "box.keys" otherwise.
    m_Advice->SetEntry({kTable, cue->key + (m_Device == InputDevice::Touch ? ".touch" : ".keys")});
}

} // namespace tb

/*
 * Hands the saving indicator's fade times and lifetime to the shared open animation, with a
 * callback that deactivates its object.
 */
#include "foundation/save/SavingCanvas.h"

#include "foundation/helpers/Extensions.h"
#include "platform/ui/CanvasGroup.h"

namespace tb {

void SavingCanvas::PlaySavingIndicator() {
    // The indicator is captured by value, so the callback does not need this canvas.
    const auto hide = [indicator = m_SavingIndicator] { indicator->Owner().SetActive(false); };
    Extensions::OpenAnimation(m_SavingIndicator, m_FadeInDuration, m_FadeOutDuration, m_Lifetime, hide, true);
}

} // namespace tb

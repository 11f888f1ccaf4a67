/*
 * Measures the distance between two left edges in screen pixels and turns it into units for its
 * own width.
 */
#include "content/ui/KeepsClear.h"

namespace tb {

void KeepsClear::LateUpdate() {
    UiRect& own = UiRect::Of(Owner());
    const std::optional<Rect> mine = own.ScreenRect();
    const std::optional<Rect> other = m_Other ? m_Other->ScreenRect() : std::nullopt;
    if (!mine || !other || m_Other->Size().x <= 0)
        return;
    const float scale = other->Size().x / m_Other->Size().x; // pixels to the unit, the same on every screen
    // Edges 400 pixels apart at scale 2 with a gap of 12 give 400 / 2 - 12 = 188.
    const float width = std::clamp((other->min.x - mine->min.x) / scale - m_Gap, 0.0f, m_Widest);
    if (std::abs(width - own.WantedSize().x) > 0.5f)
        own.SetWidth(width);
}

} // namespace tb

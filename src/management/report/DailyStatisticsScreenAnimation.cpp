/*
 * Plays the report's fades as one sequence, kept in a member so that opening or closing first
 * stops whatever is still running.
 */
#include "management/report/DailyStatisticsScreenAnimation.h"

#include "platform/ui/CanvasGroup.h"

namespace tb {

void DailyStatisticsScreenAnimation::Open() {
    Owner().SetActive(true);
    m_Fade.Kill();
    m_Fade = Sequence(Owner());
    m_Fade.OnRealTime();
    for (const Ref<CanvasGroup>& element : m_UIElements) {
        // The elements become invisible right away, while their fades wait in line. With the
        // default times a new one starts every 0.13 seconds.
        element->SetAlpha(0);
        m_Fade.Append(element->TweenAlpha(1, m_FadeInDurationPerElement)).AppendInterval(m_IntervalBetweenElements);
    }
}

void DailyStatisticsScreenAnimation::Close() {
    m_Fade.Kill();
    m_Fade = Sequence(Owner());
    m_Fade.AppendInterval(m_FadeOutDurationOfTheScreen).OnRealTime().OnComplete([this] { Owner().SetActive(false); });
    // Inserting at 0 makes the fades run side by side, so they end together with the interval that
    // hides the screen.
    for (const Ref<CanvasGroup>& element : m_UIElements)
        m_Fade.Insert(0, element->TweenAlpha(0, m_FadeOutDurationOfTheScreen));
}

} // namespace tb

#pragma once

#include "playtest/autoplay/Auditor.h"
#include "playtest/autoplay/Buyer.h"
#include "playtest/autoplay/Stockkeeper.h"

namespace tb {

class Checkout;
class DailyStatisticsScreen;
class WarningScreen;

/// A competent shopkeeper. Again and again it looks at the store and does the most pressing job, so it can take over
/// from any save, and a job that went wrong is simply tried again.
class Autoplayer {
public:
    explicit Autoplayer(Playtest& game);

    void PlayTutorial();
    /// Ends on the morning after the last of them.
    void PlayDays(std::size_t days);
    /// The figures of each day that was finished.
    const Json& Days() const { return m_Days; }

private:
    void PlayUntil(const std::function<bool()>& done);
    Job NextJob();
    std::optional<Job> ScreenJob();
    std::optional<Job> CounterJob();
    std::optional<Job> DeskJob();
    std::optional<Job> ClockJob();
    /// The job, begun by leaving the counter and, unless it is done there, the computer.
    Job OnFoot(Job job, bool atDesk = false);

    void LeaveCounter();
    void Serve(Checkout& counter);
    void PractiseWalking();
    void OpenStore();
    void OpenCounter(Checkout& counter);
    void FinishDay();
    void LeaveReport();

    Playtest& m_Game;
    Hands m_Hands{m_Game};
    Desk m_Desk{m_Hands};
    Buyer m_Buyer{m_Desk};
    Stockkeeper m_Stockkeeper{m_Hands};
    Auditor m_Auditor{m_Game};
    std::vector<Ref<WarningScreen>> m_Notices;
    Ref<DailyStatisticsScreen> m_Report;
    Json m_Days = Json::array();
};

} // namespace tb

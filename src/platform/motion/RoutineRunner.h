#pragma once

#include "platform/motion/Routine.h"

#include <memory>
#include <vector>

namespace tb {

/// One started routine, with those nested in it.
class RoutineTask final : public Referable {
public:
    RoutineTask(Lifetime owner, Routine routine);
    ~RoutineTask() override;

    bool IsOver() const { return m_Stopped || !m_Owner.IsAlive(); }
    bool IsOwnedBy(Lifetime owner) const { return m_Owner == owner; }
    bool WaitsForEndOfFrame() const { return m_Wait.kind == Wait::Kind::EndOfFrame; }
    void Stop() { m_Stopped = true; }

    /// Runs to the next wait.
    void Step();
    void StepIfDue();

    void WaitFor(Wait wait);
    void Nest(Routine::Frame parent, Routine::Frame child);

private:
    bool IsDue();
    void FinishInnermost();

    Lifetime m_Owner;
    Routine::Frame m_Outermost;
    Routine::Frame m_Innermost;
    Wait m_Wait;
    double m_WakeTime = 0;
    long m_WaitFrame = 0;
    long m_WaitCount = 0;
    bool m_Waiting = false;
    bool m_Stopped = false;
};

/// Steps routines in the order in which they were started. A stopped one is freed at the end of the frame, so stopping
/// is safe from anywhere.
class RoutineRunner {
public:
    RoutineHandle Start(Lifetime owner, Routine routine);
    void StopAll(Lifetime owner);
    void Update();
    void EndFrame();
    /// Frees those that are over. No routine may be running.
    void Sweep();
    /// Those running or waiting, and the stopped ones not yet freed.
    int Count() const { return int(m_Tasks.size()); }

private:
    void Step(bool endOfFrame);

    std::vector<std::unique_ptr<RoutineTask>> m_Tasks;
};

} // namespace tb

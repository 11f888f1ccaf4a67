/*
 * Runs coroutines as tasks that the frame loop steps. A task resumes its innermost routine until
 * something calls `WaitFor`; awaiting another routine makes that one the innermost, and its end
 * hands control back to the parent. The runner steps due tasks in two passes, one for ordinary
 * waits and one for end-of-frame waits. Stopped tasks stay in the list until `Sweep` frees them.
 */
#include "platform/motion/RoutineRunner.h"

#include "platform/core/Guard.h"
#include "platform/core/Time.h"

namespace tb {

Routine::~Routine() {
    if (m_Frame)
        m_Frame.destroy();
}

void Routine::promise_type::WaitFor(Wait wait) { task->WaitFor(std::move(wait)); }

// Only records the child. Control returns to the loop in `RoutineTask::Step`, which resumes the
// child next.
void Routine::await_suspend(Frame parent) { parent.promise().task->Nest(parent, m_Frame); }

// Runs in the parent as it resumes, so an exception that ended the child can be caught around the
// `co_await`.
void Routine::await_resume() {
    if (m_Frame.promise().error)
        std::rethrow_exception(m_Frame.promise().error);
}

bool RoutineHandle::IsRunning() const { return m_Task && !m_Task->IsOver(); }

void RoutineHandle::Stop() const {
    if (m_Task)
        m_Task->Stop();
}

RoutineTask::RoutineTask(Lifetime owner, Routine routine)
    : m_Owner(owner), m_Outermost(std::exchange(routine.m_Frame, {})), m_Innermost(m_Outermost) {
    m_Outermost.promise().task = this;
}

RoutineTask::~RoutineTask() { m_Outermost.destroy(); }

void RoutineTask::Step() {
    m_Waiting = false;
    while (!m_Waiting && !IsOver()) {
        // A copy, because resuming may nest a child and change `m_Innermost`. The parent is then
        // not done, and the loop goes on with the child.
        const Routine::Frame frame = m_Innermost;
        frame.resume();
        if (frame.done())
            FinishInnermost();
    }
}

void RoutineTask::FinishInnermost() {
    const Routine::promise_type& finished = m_Innermost.promise();
    if (!finished.parent) {
        Stop();
        if (finished.error)
            Guard([&] { std::rethrow_exception(finished.error); });
        return;
    }
    m_Innermost = finished.parent;
    // An equal count means that nothing waited since the child was nested, so the parent resumes
    // next frame. `finished` is still valid here, as the child's frame lives at least until the
    // parent resumes.
    if (finished.startedAtWait == m_WaitCount)
        WaitFor(NextFrame());
}

void RoutineTask::StepIfDue() {
    if (!IsOver() && IsDue())
        Step();
}

bool RoutineTask::IsDue() {
    constexpr double kSlack = 1e-6; // sixty frames of 1/60 s must make a second
    const bool laterFrame = Time::FrameCount() > m_WaitFrame;
    switch (m_Wait.kind) {
    case Wait::Kind::Frame: return laterFrame;
    case Wait::Kind::GameTime: return laterFrame && Time::Now() + kSlack >= m_WakeTime;
    case Wait::Kind::RealTime: return laterFrame && Time::RealNow() + kSlack >= m_WakeTime;
    // No later frame is needed: `RoutineRunner::Step` offers these tasks only in the end-of-frame
    // pass.
    case Wait::Kind::EndOfFrame: return true;
    case Wait::Kind::Condition: break;
    }
    bool holds = false;
    if (!Guard([&] { holds = m_Wait.condition(); }))
        Stop();
    return holds;
}

void RoutineTask::WaitFor(Wait wait) {
    m_Wait = std::move(wait);
    m_WakeTime = (m_Wait.kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now()) + m_Wait.seconds;
    m_WaitFrame = Time::FrameCount();
    m_Waiting = true;
    ++m_WaitCount;
}

void RoutineTask::Nest(Routine::Frame parent, Routine::Frame child) {
    child.promise().task = this;
    child.promise().parent = parent;
    child.promise().startedAtWait = m_WaitCount;
    m_Innermost = child;
}

RoutineHandle RoutineRunner::Start(Lifetime owner, Routine routine) {
    // The list holds pointers, so `task` stays valid if the first step starts more routines and
    // the list grows. That step runs at once, up to the first wait.
    RoutineTask& task = *m_Tasks.emplace_back(std::make_unique<RoutineTask>(owner, std::move(routine)));
    task.Step();
    return RoutineHandle(task);
}

void RoutineRunner::StopAll(Lifetime owner) {
    for (const auto& task : m_Tasks) {
        if (task->IsOwnedBy(owner))
            task->Stop();
    }
}

void RoutineRunner::Update() { Step(false); }
void RoutineRunner::EndFrame() { Step(true); }

void RoutineRunner::Step(bool endOfFrame) {
    // The count is fixed beforehand, so routines started during the pass are not stepped again in
    // it. Indices survive the list's growth, but nothing may shrink it meanwhile.
    for (std::size_t i = 0, count = m_Tasks.size(); i < count; ++i) {
        if (m_Tasks[i]->WaitsForEndOfFrame() == endOfFrame)
            m_Tasks[i]->StepIfDue();
    }
}

void RoutineRunner::Sweep() {
    // A frame's destructors may start or stop routines, so the list is whole again before any is freed.
    std::vector<std::unique_ptr<RoutineTask>> over;
    for (auto& task : m_Tasks) {
        if (task->IsOver())
            over.push_back(std::move(task));
    }
    std::erase(m_Tasks, nullptr);
}

} // namespace tb

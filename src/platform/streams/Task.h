#pragma once

#include "platform/core/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tb {

/// The value of a result or a signal that carries none.
struct Unit {
    bool operator==(const Unit&) const = default;
};

enum class TaskStatus { Running, Completed, Faulted, Canceled };

/// An answer that comes later. Copies share it, and only its first ending counts. Main thread only.
template <class T = Unit> class Task {
public:
    using Continuation = std::function<void(const Task&)>;

    TaskStatus Status() const { return m_State->status; }
    bool IsDone() const { return Status() != TaskStatus::Running; }
    bool Succeeded() const { return Status() == TaskStatus::Completed; }
    const std::string& Error() const { return m_State->error; }
    /// Throws unless it succeeded.
    const T& Result() const {
        if (!Succeeded())
            throw std::runtime_error(IsDone() ? Error() : "The task has not ended");
        return *m_State->result;
    }

    /// Runs when the task ends in any way; at once if it has.
    void Then(Continuation continuation) const {
        if (IsDone())
            continuation(*this);
        else
            m_State->continuations.push_back(std::move(continuation));
    }

    /// The same, unless its owner is gone by then.
    void Then(const Referable* owner, Continuation continuation) const {
        Then([life = owner->Life(), continuation = std::move(continuation)](const Task& ended) {
            if (life.IsAlive())
                continuation(ended);
        });
    }

    void Complete(T result = {}) const { End(TaskStatus::Completed, std::move(result), {}); }
    void Fail(std::string error) const { End(TaskStatus::Faulted, {}, std::move(error)); }
    void Cancel() const { End(TaskStatus::Canceled, {}, "The task was canceled"); }

private:
    struct State {
        TaskStatus status = TaskStatus::Running;
        std::optional<T> result;
        std::string error;
        std::vector<Continuation> continuations;
    };

    void End(TaskStatus status, std::optional<T> result, std::string error) const {
        if (IsDone())
            return;
        const Task self = *this; // a continuation may drop the last other copy
        m_State->status = status;
        m_State->result = std::move(result);
        m_State->error = std::move(error);
        for (const Continuation& continuation : std::exchange(m_State->continuations, {}))
            continuation(self);
    }

    std::shared_ptr<State> m_State = std::make_shared<State>();
};

} // namespace tb

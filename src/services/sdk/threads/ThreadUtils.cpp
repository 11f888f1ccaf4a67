/*
 * Passes actions through a locked queue to a component that runs them on the main thread, and
 * starts jobs on threads of their own. `RunOnMainThread` either runs an action on the spot or
 * queues it with its caller's location; the `Drain` routine of `ThreadRunner` then takes the queue
 * in order, spreading a backlog over frames. The registered thread id and the runner flag are
 * atomic because any thread may ask where it is.
 */
#include "services/sdk/threads/ThreadUtils.h"

#include "platform/core/Log.h"
#include "platform/core/RunLocal.h"
#include "platform/scene/Component.h"
#include "services/sdk/config/BaseLibConfig.h"

#include <future>
#include <mutex>
#include <thread>

namespace tb::VeltroSDK::ThreadUtils {
namespace {

struct ActionInfo {
    std::function<void()> Action;
    // Spares the action the wait for the next frame once it is at the head. It does not overtake
    // ordinary actions queued before it.
    bool IsImmediate = false;
    std::source_location StackTrace;
};

/// Any thread adds; only the main thread takes.
class ActionQueue {
public:
    enum class Head { None, Ordinary, Immediate };

    void Add(ActionInfo info) {
        const std::scoped_lock lock(m_Mutex);
        m_Actions.push_back(std::move(info));
    }

    Head Peek() {
        const std::scoped_lock lock(m_Mutex);
        if (m_Actions.empty())
            return Head::None;
        return m_Actions.front().IsImmediate ? Head::Immediate : Head::Ordinary;
    }

    // The queue must not be empty. `Drain` peeks first, and as nobody else takes, the head it saw
    // is the one it gets. The action is moved out, so it runs with the mutex free and other
    // threads can go on adding.
    ActionInfo Take() {
        const std::scoped_lock lock(m_Mutex);
        ActionInfo head = std::move(m_Actions.front());
        m_Actions.pop_front();
        return head;
    }

private:
    std::mutex m_Mutex;
    std::deque<ActionInfo> m_Actions;
};

struct Shared {
    ActionQueue queue;
    // The default id, which belongs to no running thread, means that none is registered yet.
    std::atomic<std::thread::id> _mainThread;
    std::atomic<bool> hasRunner = false;
};

struct PoolThreads {
    Shared& shared = RunLocal<Shared>(); // made first, so that it outlasts the threads
    std::vector<std::future<void>> jobs;
};

// Nothing thrown leaves here, so one failing action neither ends `Drain` nor reaches a caller
// whose action ran on the spot.
void RunLoggingFailure(const ActionInfo& info) {
    try {
        if (info.Action)
            info.Action();
    } catch (const std::exception& error) {
        Log::Error("An action from {} failed: {}", info.StackTrace.function_name(), error.what());
    } catch (...) {
        Log::Error("An action from {} failed", info.StackTrace.function_name());
    }
}

class ThreadRunner final : public Component {
    void OnCreate() override {
        _threadCatchupSingleFrameCommand = BaseLibConfig::InstanceOrDefault().threadCatchUpSingleFrameCommand;
        // Registration comes before the flag. With the flag up and no id registered,
        // `IsOnMainThread` would be true on every thread.
        MainThreadRegister();
        RunLocal<Shared>().hasRunner = true;
        StartRoutine(Drain());
    }

    // Once the budget is spent, a backlog drains one ordinary action a frame until the queue is found empty.
    Routine Drain() {
        for (;;) {
            for (_thisFrameCommandCount = 0; _actionQueue.Peek() != ActionQueue::Head::None; ++_thisFrameCommandCount) {
                // With a budget of 2, the actions at counts 0, 1 and 2 run in the same frame. From
                // count 3 an ordinary head waits a frame first, and the count keeps growing
                // through those waits.
                if (_thisFrameCommandCount > _threadCatchupSingleFrameCommand &&
                    _actionQueue.Peek() == ActionQueue::Head::Ordinary)
                    co_await NextFrame();
                RunLoggingFailure(_actionQueue.Take());
            }
            co_await NextFrame();
        }
    }

    ActionQueue& _actionQueue = RunLocal<Shared>().queue;
    int _threadCatchupSingleFrameCommand = 0;
    int _thisFrameCommandCount = 0; // actions run since the count was last reset
};

} // namespace

void MainThreadRegister() { RunLocal<Shared>()._mainThread = std::this_thread::get_id(); }

void RunnerInitializer() {
    Object& object = Object::Create("Thread Runner");
    object.KeepAcrossScenes();
    object.Add<ThreadRunner>();
}

bool IsOnMainThread() { return RunLocal<Shared>().hasRunner && !IsOnOtherThread(); }

bool IsOnOtherThread() {
    const std::thread::id mainThread = RunLocal<Shared>()._mainThread;
    return mainThread != std::thread::id() && mainThread != std::this_thread::get_id();
}

void RunOnMainThread(std::function<void()> action, bool isImmediate, std::source_location caller) {
    // Such an action runs ahead of whatever is still queued.
    if (IsOnMainThread())
        return RunLoggingFailure({std::move(action), isImmediate, caller});
    Shared& shared = RunLocal<Shared>();
    if (!shared.hasRunner)
        Log::Info("Thread Runner is not initialized| Add to Queue but run later");
    shared.queue.Add({std::move(action), isImmediate, caller});
}

void RunOnPoolThread(std::function<void()> job) {
    auto& jobs = RunLocal<PoolThreads>().jobs;
    // Finished jobs are dropped here. Their futures are never read, so an exception from a job
    // goes unreported.
    std::erase_if(jobs, [](const std::future<void>& running) {
        return running.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // The future has to be kept: destroying one from `std::async` waits for its thread, which
    // would block the caller here.
    jobs.push_back(std::async(std::launch::async, std::move(job)));
}

} // namespace tb::VeltroSDK::ThreadUtils

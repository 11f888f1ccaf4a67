#pragma once

#include <functional>
#include <source_location>

/// Hands work from any thread to the main thread, which takes a limited amount of it in each frame.
namespace tb::VeltroSDK::ThreadUtils {

/// Comes before any other thread uses the queue.
void MainThreadRegister();
/// Makes the "Thread Runner" object, which at once starts on what has been queued.
void RunnerInitializer();

/// False everywhere until the runner exists.
bool IsOnMainThread();
/// False everywhere until the main thread is registered.
bool IsOnOtherThread();
/// At once when `IsOnMainThread`; otherwise queued. An immediate action runs even when the frame's budget is spent.
void RunOnMainThread(std::function<void()> action, bool isImmediate = false,
                     std::source_location caller = std::source_location::current());

/// Runs a job on a thread of its own, which the end of the run waits for. Main thread only.
void RunOnPoolThread(std::function<void()> job);

} // namespace tb::VeltroSDK::ThreadUtils

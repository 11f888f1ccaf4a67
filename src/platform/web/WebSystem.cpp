/*
 * Each request runs as an asynchronous job, and BeginFrame later completes its task on the thread
 * that calls it. The two lambdas of a job share one result slot, which the worker fills before the
 * answer reads it.
 */
#include "platform/web/WebSystem.h"

#include "platform/core/Guard.h"
#include "platform/core/Time.h"

namespace tb {

// The jobs' futures wait for their threads.
WebSystem::~WebSystem() { m_Transport->Shutdown(); }

template <class T, class Work> Task<T> WebSystem::Start(Work work) {
    const Task<T> task;
    const auto result = std::make_shared<T>();
    m_Jobs.push_back({std::async(std::launch::async, [result, work] { *result = work(); }),
                      [task, result] { task.Complete(std::move(*result)); }, Time::FrameCount()});
    return task;
}

Task<WebResponse> WebSystem::Get(WebRequest request) {
    return Start<WebResponse>([transport = m_Transport, request] { return transport->Get(request); });
}

Task<int> WebSystem::Ping(std::string address) {
    return Start<int>([transport = m_Transport, address] { return transport->Ping(address).value_or(-1); });
}

void WebSystem::BeginFrame() {
    // By index, because an answer may start another request.
    for (std::size_t i = 0; i < m_Jobs.size(); ++i) {
        Job& job = m_Jobs[i];
        // The answer is moved out before it runs, because it may add to m_Jobs and leave the
        // reference to this job dangling. The empty function it leaves behind marks the job for
        // removal below.
        if (job.startedInFrame < Time::FrameCount() &&
            job.work.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            Guard(std::exchange(job.answer, {}));
    }
    std::erase_if(m_Jobs, [](const Job& job) { return !job.answer; });
}

} // namespace tb

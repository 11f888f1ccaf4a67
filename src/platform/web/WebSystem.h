#pragma once

#include "platform/scene/System.h"
#include "platform/streams/Task.h"
#include "platform/web/IWebTransport.h"

#include <future>

namespace tb {

/// Runs web requests off the main thread and answers them on it, at the start of a later frame.
class WebSystem final : public SystemOf<WebSystem> {
public:
    explicit WebSystem(std::shared_ptr<IWebTransport> transport) : m_Transport(std::move(transport)) {}
    ~WebSystem() override;

    /// The task always completes; the response says whether the request worked.
    Task<WebResponse> Get(WebRequest request);
    /// Milliseconds, or -1 when the address does not answer.
    Task<int> Ping(std::string address);
    bool IsIdle() const { return m_Jobs.empty(); }

    /// For callers that may block, or that have a thread of their own.
    const std::shared_ptr<IWebTransport>& Transport() const { return m_Transport; }

private:
    struct Job {
        std::future<void> work;
        std::function<void()> answer;
        long startedInFrame;
    };

    void BeginFrame() override;
    template <class T, class Work> Task<T> Start(Work work);

    std::shared_ptr<IWebTransport> m_Transport;
    std::vector<Job> m_Jobs;
};

} // namespace tb

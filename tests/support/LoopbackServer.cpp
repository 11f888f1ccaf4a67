/*
 * Runs an HTTP server on a thread of its own, with its pages and request log shared with the test
 * under one mutex. Each request is logged, then answered from a copy of its page. PumpUntil lets a
 * test step its game while such answers are under way.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <thread>

namespace tb {

using namespace std::chrono_literals;

struct LoopbackServer::Inside {
    struct Page {
        std::string body;
        int status = 404;
        bool stalls = false;
    };

    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(request.target);
        // An unknown path gets a default page here, with status 404. The copy lets the lock go
        // before a stall, so Serve and Requests do not block meanwhile.
        const Page page = pages[request.path];
        lock.unlock();
        while (page.stalls && !stopping)
            std::this_thread::sleep_for(5ms);
        response.status = page.status;
        response.set_content(page.body, "application/octet-stream");
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::atomic<bool> stopping = false;
    std::mutex mutex;
    std::map<std::string, Page> pages;
    std::vector<std::string> requests;
};

LoopbackServer::LoopbackServer() : m_Inside(std::make_unique<Inside>()) {
    Inside& inside = *m_Inside;
    inside.server.Get(".*", [&](const auto& request, auto& response) { inside.Answer(request, response); });
    inside.port = inside.server.bind_to_any_port("127.0.0.1");
    if (inside.port < 0)
        throw std::runtime_error("Cannot listen on the loopback address");
    inside.thread = std::thread([&] { inside.server.listen_after_bind(); });
    while (!inside.server.is_running()) // stopping it before then would be missed
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Must come before the join, or a stalled handler would keep looping and the thread would
    // never end.
    m_Inside->stopping = true;
    m_Inside->server.stop();
    m_Inside->thread.join();
}

void LoopbackServer::Serve(const std::string& path, std::string body, int status) {
    const std::scoped_lock lock(m_Inside->mutex);
    // Replaces the whole page, so it also ends a stall for later requests, but not for those
    // already waiting.
    m_Inside->pages[path] = {std::move(body), status};
}

void LoopbackServer::Stall(const std::string& path) {
    const std::scoped_lock lock(m_Inside->mutex);
    m_Inside->pages[path] = {.stalls = true};
}

std::string LoopbackServer::Address() const { return "127.0.0.1:" + std::to_string(m_Inside->port); }

std::vector<std::string> LoopbackServer::Requests() const {
    const std::scoped_lock lock(m_Inside->mutex);
    return m_Inside->requests;
}

bool PumpUntil(const std::function<void()>& step, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 3min;
    // Checked before the first step, so a condition that already holds runs no step.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(2ms);
        step();
    }
    return true;
}

} // namespace tb

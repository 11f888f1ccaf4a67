#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tb {

/// A real HTTP server on 127.0.0.1. A path that is not served answers 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// May be called again to change the answer.
    void Serve(const std::string& path, std::string body, int status = 200);
    /// Accepts the request and says nothing for as long as the server lives.
    void Stall(const std::string& path);

    /// "127.0.0.1:port".
    std::string Address() const;
    std::string Url(const std::string& path = {}) const { return "http://" + Address() + path; }
    /// The path and query of each request so far, as they were sent.
    std::vector<std::string> Requests() const;

private:
    struct Inside;
    std::unique_ptr<Inside> m_Inside;
};

/// The network runs on the wall clock, not on frames: calls `step` until `done`. It gives up only after
/// minutes, so that a busy machine fails no test.
bool PumpUntil(const std::function<void()>& step, const std::function<bool()>& done);

} // namespace tb

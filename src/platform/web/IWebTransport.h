#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tb {

struct WebRequest {
    std::string url;                   // http, https or file
    float timeout = 30;                // real seconds
    std::size_t maxBytes = 8 << 20;    // a longer answer is a failure
    std::filesystem::path toFile = {}; // when set, the body goes there and not into the response
};

struct WebResponse {
    bool ok = false; // the whole body arrived, and the status is not an error
    long status = 0;
    std::string body = {};
    std::string error = {};
};

/// The network. Every operation blocks, never throws, and may be called from any thread.
class IWebTransport {
public:
    virtual ~IWebTransport() = default;

    virtual WebResponse Get(const WebRequest& request) = 0;
    /// The round trip to "host:port" in milliseconds; nothing when it does not answer.
    virtual std::optional<int> Ping(const std::string& address) = 0;
    /// Makes all operations, present and future, fail soon.
    virtual void Shutdown() = 0;
};

} // namespace tb

#pragma once

#include "services/sdk/threads/ThreadUtils.h"
#include "services/sdk/utils/JsonUtils.h"

/// Downloads a JSON configuration, giving up after 5 seconds. A failed request gives nothing; a malformed answer
/// throws, faults the future, or calls neither callback.
namespace tb::VeltroSDK::NetworkUtils {

namespace Detail {
using Body = std::optional<std::string>;

Body Download(const std::string& url);
void Download(const std::string& url, std::function<void(const Body&)> onMainThread);
void DownloadPolling(const std::string& url, std::function<void(const Body&)> onPoolThread);

template <class T> std::optional<T> Parse(const Body& body) {
    return body ? std::optional(JsonUtils::FromJson<T>(*body)) : std::nullopt;
}
} // namespace Detail

/// Blocks.
template <class T> std::optional<T> GetConfig(const std::string& url) {
    return Detail::Parse<T>(Detail::Download(url));
}

/// `onSuccess` runs on a pool thread, `onFail` on the main thread.
template <class T>
void GetConfig(const std::string& url, std::function<void(T)> onSuccess, std::function<void()> onFail) {
    Detail::Download(url, [onSuccess, onFail](const Detail::Body& body) {
        if (body && onSuccess)
            ThreadUtils::RunOnPoolThread([onSuccess, text = *body] { onSuccess(JsonUtils::FromJson<T>(text)); });
        else if (!body && onFail)
            onFail();
    });
}

template <class T> std::future<std::optional<T>> GetConfigAsync(const std::string& url) {
    const auto parse = std::make_shared<std::packaged_task<std::optional<T>(const Detail::Body&)>>(Detail::Parse<T>);
    std::future<std::optional<T>> result = parse->get_future();
    Detail::DownloadPolling(url, [parse](const Detail::Body& body) { (*parse)(body); });
    return result;
}

} // namespace tb::VeltroSDK::NetworkUtils

/*
 * Fetches a text body in three ways: blocking, by a callback on completion, or from a job that
 * polls its request. All use the same timeout and reduce the response to a body or nothing.
 */
#include "services/sdk/utils/NetworkUtils.h"

#include "platform/web/WebSystem.h"
#include "services/sdk/config/BaseLibConfig.h"
#include "services/sdk/utils/LogUtils.h"

namespace tb::VeltroSDK::NetworkUtils::Detail {
namespace {

constexpr float kTimeout = 5; // seconds

WebRequest RequestFor(const std::string& url) { return {.url = url, .timeout = kTimeout}; }
Body BodyOf(const WebResponse& response) { return response.ok ? Body(response.body) : std::nullopt; }

} // namespace

Body Download(const std::string& url) { return BodyOf(WebSystem::Instance().Transport()->Get(RequestFor(url))); }

void Download(const std::string& url, std::function<void(const Body&)> onMainThread) {
    WebSystem::Instance().Get(RequestFor(url)).Then([onMainThread](const Task<WebResponse>& request) {
        onMainThread(BodyOf(request.Result()));
    });
}

void DownloadPolling(const std::string& url, std::function<void(const Body&)> onPoolThread) {
    // At least 1 ms, since an interval of 0 would make the polling loop spin.
    const std::chrono::milliseconds interval(std::max(BaseLibConfig::InstanceOrDefault().asyncInterval, 1));
    // The configuration and the transport are fetched on the calling thread, so the job itself
    // never goes to their singletons.
    ThreadUtils::RunOnPoolThread([=, transport = WebSystem::Instance().Transport()] {
        auto request = std::async(std::launch::async, [&] { return transport->Get(RequestFor(url)); });
        while (request.wait_for(interval) != std::future_status::ready) {
        }
        const Body body = BodyOf(request.get());
        if (body)
            LogUtils::Log("Get Config Success \n" + *body);
        // Called for a failed response too, because `GetConfigAsync` completes its future from
        // this callback.
        onPoolThread(body);
    });
}

} // namespace tb::VeltroSDK::NetworkUtils::Detail

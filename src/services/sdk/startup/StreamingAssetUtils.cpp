/*
 * Brings a streaming asset into the data folder through the web transport, then reads that copy
 * whole. Both path helpers append the same relative path, so source and copy differ only in their
 * root folder. All four public reads use `Copy` for the first step and `ReadFile` for the second;
 * the asynchronous pair move only the second to another thread.
 */
#include "services/sdk/startup/StreamingAssetUtils.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/web/Url.h"
#include "platform/web/WebSystem.h"

#include <fstream>

namespace tb::VeltroSDK {

std::filesystem::path PathUtils::GetStreamingAssetFullPath(const std::string& path) {
    return Application::Current().assetsFolder / "streaming" / path;
}

std::filesystem::path PathUtils::GetPersistentDataFullPath(const std::string& path) {
    return Application::Current().dataFolder / path;
}

namespace StreamingAssetUtils {
namespace {

/// Answers where the copy is.
std::filesystem::path Copy(const std::string& path, bool useCache) {
    const std::filesystem::path source = PathUtils::GetStreamingAssetFullPath(path);
    const std::filesystem::path copy = PathUtils::GetPersistentDataFullPath(path);
    Log::Info("StreamingAssetUtils.ReadAllBytesAsync: {} {}", source.string(), copy.string());
    // A copy that exists is taken as it stands, without comparing it with the source, so a changed
    // asset comes through only when `useCache` is false.
    if (useCache && std::filesystem::exists(copy))
        return copy;

    const WebResponse response = WebSystem::Instance().Transport()->Get({.url = Url::OfFile(source), .toFile = copy});
    if (!response.ok) {
        Log::Info("Error: {}", response.error);
        throw std::runtime_error(response.error);
    }
    return copy;
}

template <class Content> Content ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot read " + path.string());
    return Content(std::istreambuf_iterator<char>(file), {});
}

template <class Content> std::future<Content> ReadAsync(const std::string& path, bool useCache) {
    try {
        // `Copy` is evaluated as an argument, so it finishes on the calling thread before the new
        // one starts, and what it throws lands in the catch below. A failure in `ReadFile` is
        // carried into the future by `std::async`, so callers meet both kinds in `get`.
        return std::async(std::launch::async, ReadFile<Content>, Copy(path, useCache));
    } catch (const std::exception&) {
        std::promise<Content> failed;
        failed.set_exception(std::current_exception());
        return failed.get_future();
    }
}

} // namespace

Bytes ReadAllBytes(const std::string& path, bool useCache) { return ReadFile<Bytes>(Copy(path, useCache)); }
std::string ReadAllText(const std::string& path, bool useCache) { return ReadFile<std::string>(Copy(path, useCache)); }

std::future<Bytes> ReadAllBytesAsync(const std::string& path, bool useCache) {
    return ReadAsync<Bytes>(path, useCache);
}

std::future<std::string> ReadAllTextAsync(const std::string& path, bool useCache) {
    return ReadAsync<std::string>(path, useCache);
}

} // namespace StreamingAssetUtils
} // namespace tb::VeltroSDK

#pragma once

#include "platform/motion/Routine.h"
#include "platform/reflection/JsonRecord.h"

#include <fstream>
#include <future>

/// The SDK's one JSON converter: null members are left out and skipped, unknown keys are ignored, instants are in UTC.
namespace tb::VeltroSDK::JsonUtils {

template <class T> std::string ToJson(const T& object, bool pretty = false) {
    return JsonRecord::ToText(object, pretty);
}

/// Throws on malformed text.
template <class T> T FromJson(std::string_view text) { return JsonRecord::FromText<T>(text); }

template <class T> std::future<std::string> ToJsonAsync(T object, bool pretty = false) {
    return std::async(std::launch::async, [object = std::move(object), pretty] { return ToJson(object, pretty); });
}

template <class T> std::future<T> FromJsonAsync(std::string text) {
    return std::async(std::launch::async, [text = std::move(text)] { return FromJson<T>(text); });
}

/// Parses a file on another thread, showing progress for up to half a second and then waiting for the result.
template <class T>
Routine DeserializeFakeAsync(std::filesystem::path path, std::function<void(float)> onProgress,
                             std::function<void(T)> onComplete) {
    constexpr float kShownFor = 0.5f;
    constexpr float kMostBeforeTheEnd = 0.95f;
    std::future<T> parse = std::async(std::launch::async, [path] {
        std::ifstream file(path, std::ios::binary);
        if (!file)
            throw std::runtime_error("Cannot read " + path.string());
        return JsonRecord::FromText<T>(std::string(std::istreambuf_iterator<char>(file), {}),
                                       JsonRecord::Nulls::Assign);
    });

    float elapsed = 0;
    while (elapsed < kShownFor && parse.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        if (onProgress)
            onProgress(std::min(elapsed / kShownFor, kMostBeforeTheEnd));
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    if (onProgress)
        onProgress(1);
    if (onComplete)
        onComplete(parse.get());
}

} // namespace tb::VeltroSDK::JsonUtils

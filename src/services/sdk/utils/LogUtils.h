#pragma once

#include "platform/core/Log.h"
#include "services/sdk/threads/ThreadUtils.h"
#include "services/sdk/utils/ColorDefine.h"
#include "services/sdk/utils/JsonUtils.h"

/// The SDK's log, for any thread. A line keeps copies of its arguments, and is built and written on the main thread.
namespace tb::VeltroSDK::LogUtils {

template <class T>
concept Loggable = !std::convertible_to<T, std::string> && !std::same_as<T, tb::Color>;

std::string Color(const std::string& text, tb::Color color);
/// As in "VeltroSDK.BaseLibConfig".
std::string FullName(const std::type_info& type);
inline void BaseLogAction(std::function<void()> action) { ThreadUtils::RunOnMainThread(std::move(action), false); }

/// The six forms of a line, at one level.
struct Writer {
    using Tint = std::optional<tb::Color>;

    tb::Log::Level level;

    void operator()(std::string text, Tint color = {}) const { Write(std::move(text), color, {}); }

    template <Loggable T> void operator()(T object, Tint color = {}) const {
        (*this)(FullName(typeid(T)), std::move(object), color);
    }

    template <Loggable T> void operator()(std::string text, T object, Tint color = {}) const {
        Write(std::move(text), color, [object = std::move(object)] { return JsonUtils::ToJson(object, true); });
    }

    void Write(std::string text, Tint color, std::function<std::string()> json) const;
};

inline constexpr Writer Log{tb::Log::Level::Info};
inline constexpr Writer LogError{tb::Log::Level::Error};

} // namespace tb::VeltroSDK::LogUtils

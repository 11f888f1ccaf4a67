#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// Safe to call from any thread. Information lines are not even formatted unless the log is verbose.
namespace tb::Log {

/// A `Fault` is an exception that the frame loop caught: always a bug.
enum class Level { Info, Warning, Error, Fault };

using Sink = std::function<void(Level, std::string_view)>;

/// Answers the sink that it replaces. Without a sink, lines go to standard error.
Sink SetSink(Sink sink);
void SetVerbose(bool verbose);
bool IsVerbose();
void Write(Level level, std::string_view text);

template <class... Args> void Info(fmt::format_string<Args...> format, Args&&... args) {
    if (IsVerbose())
        Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args> void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args> void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace tb::Log

/*
 * Routes the program's log through one spdlog logger with a console sink and, if it can be opened,
 * a rotating file sink. The constructor installs the logger as the Log sink and the destructor
 * restores the sink it replaced, so several of these must be destroyed in reverse order. The sinks
 * are the single-threaded kind and take no lock, so log calls must not overlap.
 */
#include "host/log/FileLog.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace tb {
namespace {

// 2 << 20 is 2,097,152. One rotated file is kept beside the current one, so the log takes about
// twice this on disk.
constexpr std::size_t kLargestFile = 2 << 20; // bytes

spdlog::level::level_enum LevelOf(Log::Level level) {
    switch (level) {
    case Log::Level::Info: return spdlog::level::info;
    case Log::Level::Warning: return spdlog::level::warn;
    default: return spdlog::level::err;
    }
}

} // namespace

FileLog::FileLog(const std::filesystem::path& file) {
    const auto logger =
        std::make_shared<spdlog::logger>("tillbrook", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    logger->set_pattern("%^%l%$: %v");
    // Lines at info level may wait in the buffer until a warning or an error flushes them.
    logger->flush_on(spdlog::level::warn);
    logger->set_error_handler([](const std::string&) {}); // a full disk is reported by the save, not by every line
    try {
        logger->sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kLargestFile, 1));
        // The logger's own pattern reached only the console sink, the one present at that time, so
        // the file sink needs its pattern here.
        logger->sinks().back()->set_pattern("%Y-%m-%d %T.%e %l: %v");
    } catch (const spdlog::spdlog_ex&) {
        logger->warn("The log cannot be written to {}", file.string());
    }
    // The lambda holds the logger by shared pointer, which keeps it alive for as long as the sink
    // is installed.
    m_Previous = Log::SetSink([logger](Log::Level level, std::string_view text) { logger->log(LevelOf(level), text); });
}

FileLog::~FileLog() { Log::SetSink(std::move(m_Previous)); }

} // namespace tb

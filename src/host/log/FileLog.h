#pragma once

#include "platform/core/Log.h"

#include <filesystem>

namespace tb {

/// While it exists, log lines go to the console and to a file of bounded size. A file that cannot be written is
/// skipped.
class FileLog {
public:
    explicit FileLog(const std::filesystem::path& file);
    FileLog(const FileLog&) = delete;
    ~FileLog();

private:
    Log::Sink m_Previous;
};

} // namespace tb

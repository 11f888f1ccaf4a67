/*
 * Appends events to a file as lines of JSON and starts an empty one when the next line would pass
 * the size limit. Write opens the file on first use, and again after a failed write; in between it
 * counts the bytes itself and does not ask the disk.
 */
#include "host/local_services/EventLog.h"

#include "platform/core/Application.h"
#include "platform/reflection/JsonRecord.h"
#include "platform/services/Services.h"

namespace tb {
namespace {

std::filesystem::path InDataFolder(const char* name) { return Application::Current().dataFolder / name; }
std::filesystem::path CurrentFile() { return InDataFolder("events.jsonl"); }

} // namespace

void EventLog::Write(std::string_view service, std::string_view event, const JsonRecord::Json& parameters) {
    const JsonRecord::Json record{{"time", JsonRecord::Write(Time::WallClock())},
                                  {"service", service},
                                  {"event", event},
                                  {"parameters", parameters}};
    const std::string line = JsonRecord::Print(record, false) + '\n';
    if (!m_File.is_open() || !m_File)
        Open();
    // With a limit of 1000 and 950 bytes written, a line of 60 goes into a fresh file.
    if (m_Bytes + line.size() > Services::Settings().eventLogBytes)
        StartAfresh();
    m_File << line << std::flush;
    m_Bytes += line.size();
}

void EventLog::Open() {
    std::error_code error;
    std::filesystem::create_directories(CurrentFile().parent_path(), error);
    const std::size_t size = std::filesystem::file_size(CurrentFile(), error);
    // A missing file gives an error and no usable size, so it counts as empty.
    m_Bytes = error ? 0 : size;
    m_File = std::ofstream(CurrentFile(), std::ios::app);
}

void EventLog::StartAfresh() {
    m_File.close();
    std::error_code ignored; // the file is emptied either way
    std::filesystem::rename(CurrentFile(), InDataFolder("events.old.jsonl"), ignored);
    m_File = std::ofstream(CurrentFile(), std::ios::trunc);
    m_Bytes = 0;
}

} // namespace tb

#pragma once

#include <nlohmann/json_fwd.hpp>

#include <fstream>
#include <string_view>

namespace tb {

/// "events.jsonl" in the data folder: one JSON object a line. At the settings' size it becomes "events.old.jsonl", so
/// the two together stay within twice that. A line that cannot be written is dropped.
class EventLog {
public:
    void Write(std::string_view service, std::string_view event, const nlohmann::ordered_json& parameters);

private:
    void Open();
    void StartAfresh();

    std::ofstream m_File;
    std::size_t m_Bytes = 0;
};

} // namespace tb

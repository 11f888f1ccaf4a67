/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with the
 * object, and reads and writes whole files as raw bytes.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tb {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tillbrook-test-XXXXXX";
    // mkdtemp replaces the six X's in place, so it needs a writable buffer, which holds the real
    // path afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot make " + pattern);
    m_Path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

std::string ReadFile(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("Cannot read " + file.string());
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

} // namespace tb

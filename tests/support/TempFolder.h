#pragma once

#include <filesystem>
#include <string>

namespace tb {

/// An empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

std::string ReadFile(const std::filesystem::path& file);
/// Makes the folders that it needs.
void WriteFile(const std::filesystem::path& file, std::string_view text);

} // namespace tb

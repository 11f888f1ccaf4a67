#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tb::Url {

/// Percent-encodes all but letters, digits and "-._~", so that a value cannot change the address around it.
std::string Encode(std::string_view value);
/// Puts the encoded value in place of each "{0}". Nothing else in the pattern means anything.
std::string Fill(std::string pattern, std::string_view value);
std::string OfFile(const std::filesystem::path& file);
/// Whether it starts with "http://" or "https://".
bool IsHttp(std::string_view url);

} // namespace tb::Url

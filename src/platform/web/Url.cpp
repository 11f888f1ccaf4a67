/*
 * Percent-encodes values byte by byte and sets them into address patterns or file URLs. Fill and
 * OfFile both pass their input through Encode, so a slash or question mark inside a value comes
 * out as an escape.
 */
#include "platform/web/Url.h"

#include <fmt/core.h>

namespace tb::Url {
namespace {

bool IsPlain(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

} // namespace

std::string Encode(std::string_view value) {
    std::string encoded;
    for (const char c : value)
        encoded += IsPlain(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return encoded;
}

std::string Fill(std::string pattern, std::string_view value) {
    constexpr std::string_view kGap = "{0}";
    const std::string encoded = Encode(value);
    // The search resumes behind the inserted text, so no inserted part is scanned again. "a b"
    // goes in as "a%20b", and the next search starts five characters on.
    for (auto at = pattern.find(kGap); at != pattern.npos; at = pattern.find(kGap, at + encoded.size()))
        pattern.replace(at, kGap.size(), encoded);
    return pattern;
}

std::string OfFile(const std::filesystem::path& file) {
    std::string url = "file://";
    // Names are encoded one by one, since encoding the whole path would turn its slashes into %2F.
    for (const std::filesystem::path& name : std::filesystem::absolute(file).relative_path())
        url += "/" + Encode(name.string());
    return url;
}

bool IsHttp(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

} // namespace tb::Url

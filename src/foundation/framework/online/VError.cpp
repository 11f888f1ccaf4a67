/*
 * Renders an error as text in two forms: ToString gives one line with the code's name,
 * GenerateErrorReport the message followed by its details.
 */
#include "foundation/framework/online/VError.h"

#include <fmt/format.h>

namespace tb {
namespace {

// The arrays must follow the enumeration's values, because the offset from the first code is the
// index: 1004 - 1001 = 3 gives "FACEBOOK_ALREADY_LINK". A value outside both runs is shown as its
// number.
std::string NameOf(VErrorCode code) {
    // In runs of consecutive values, from ServerDown and from InvalidBuild.
    constexpr std::array kGeneral{"ServerDown", "Success", "Unknown", "UnknownSource"};
    constexpr std::array kAccount{"InvalidBuild",  "AccountBanned", "MultiDeviceOnline", "FACEBOOK_ALREADY_LINK",
                                  "CheckInternet", "Logining",      "NotLogin",          "UpdateRequire"};
    if (code >= VErrorCode::ServerDown && code <= VErrorCode::UnknownSource)
        return kGeneral.at(int(code) - int(VErrorCode::ServerDown));
    if (code >= VErrorCode::InvalidBuild && code <= VErrorCode::UpdateRequire)
        return kAccount.at(int(code) - int(VErrorCode::InvalidBuild));
    return std::to_string(int(code));
}

} // namespace

std::string VError::ToString() const {
    std::string details;
    for (const auto& [key, texts] : ErrorDetails)
        details += fmt::format("{}: {} | ", key, fmt::join(texts, ", "));
    return fmt::format("PellarkError({}, {}{}{})", NameOf(Error), ErrorMessage,
                       details.empty() ? "" : " - Details: ", details);
}

std::string VError::GenerateErrorReport() const {
    // Each thread reuses its own buffer, which the assignment below resets; the caller gets a
    // copy. A key without texts adds no line.
    thread_local std::string report;
    report = ErrorMessage;
    for (const auto& [key, texts] : ErrorDetails) {
        for (const std::string& text : texts)
            fmt::format_to(std::back_inserter(report), "\n{}: {}", key, text);
    }
    return report;
}

} // namespace tb

/*
 * Formats log lines and hands them to the main thread as closures that own their text, tint and
 * JSON builder.
 */
#include "services/sdk/utils/LogUtils.h"

#include "platform/core/TypeName.h"

namespace tb::VeltroSDK::LogUtils {

std::string Color(const std::string& text, tb::Color color) {
    // Clamping keeps a channel within two hexadecimal digits: 1.2 gives 306, which becomes 255, or
    // FF.
    const auto byte = [](float channel) { return int(std::clamp(std::nearbyint(channel * 255), 0.0f, 255.0f)); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a), text);
}

std::string FullName(const std::type_info& type) {
    std::string name = TypeName(type);
    for (auto at = name.find("::"); at != name.npos; at = name.find("::", at))
        name.replace(at, 2, ".");
    return name;
}

void Writer::Write(std::string text, Tint color, std::function<std::string()> json) const {
    // The JSON is built inside the action, so a failure to convert is logged by `ThreadUtils` and
    // does not reach the code that logged.
    BaseLogAction([level = level, text = std::move(text), color, json = std::move(json)] {
        const std::string heading = color ? Color(text, *color) : text;
        tb::Log::Write(level, json ? heading + "\n" + json() : heading);
    });
}

} // namespace tb::VeltroSDK::LogUtils

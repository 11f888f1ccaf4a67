#pragma once

#include "foundation/framework/UseProfile.h"
#include "platform/core/RunLocal.h"

namespace tb {

class VUtils final : public Component {
public:
    /// Nothing until `GetDeviceId` has found one.
    static const std::optional<std::string>& deviceId() { return RunLocal<Found>().id; }

    /// The id of the linked account; empty without one.
    static std::string GetDeviceId() {
        const std::string linked = UseProfile::LinkedId();
        if (!linked.empty())
            RunLocal<Found>().id = linked;
        return linked;
    }

private:
    struct Found {
        std::optional<std::string> id;
    };
};

/// The online layer's logging, which is switched off.
namespace DebugManager {
inline void Log(std::string_view /*message*/) {}
inline void Log(std::string_view /*tag*/, std::string_view /*message*/) {}
inline void LogError(std::string_view /*message*/) {}
inline void LogErrorFormat(std::string_view /*format*/, const auto&... /*arguments*/) {}
} // namespace DebugManager

} // namespace tb

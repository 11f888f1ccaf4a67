#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/RunLocal.h"
#include "platform/drawing/Texture.h"

#include <string>

/// The game's own pictures that are loaded by name, such as "avatar".
namespace tb::Pictures {

using Table = OrderedMap<std::string, TexturePtr>;

inline void Register(const std::string& name, TexturePtr picture) { RunLocal<Table>()[name] = std::move(picture); }
/// Null when there is none of that name.
inline TexturePtr Load(const std::string& name) { return RunLocal<Table>().ValueOr(name, nullptr); }

} // namespace tb::Pictures

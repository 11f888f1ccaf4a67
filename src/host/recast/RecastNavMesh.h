/*
 * Gives access to a navigation mesh that starts empty, until Rebuild() adds tiles.
 */
#pragma once

#include "platform/navigation/INavMesh.h"

#include <memory>

namespace tb {

std::unique_ptr<INavMesh> MakeRecastNavMesh();

} // namespace tb

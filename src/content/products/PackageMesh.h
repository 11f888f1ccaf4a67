#pragma once

#include "content/products/Package.h"
#include "platform/drawing/Mesh.h"

namespace tb {

/// Fills the package's size and no more. Thousands are drawn at once, so each has only a few dozen triangles.
MeshPtr PackageMesh(const Package& package);

} // namespace tb

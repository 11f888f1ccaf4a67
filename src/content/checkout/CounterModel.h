#pragma once

#include "platform/drawing/Mesh.h"

/// The meshes of a counter, each made once. The body stands in the counter's space; the others in their own.
namespace tb::CounterModel {

const MeshPtr& Body();
const MeshPtr& Drawer();
const MeshPtr& Bag();
const MeshPtr& ClosedSign();

} // namespace tb::CounterModel

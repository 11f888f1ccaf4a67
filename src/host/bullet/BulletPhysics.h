/*
 * Offers one factory, whose caller becomes sole owner of the backend.
 */
#pragma once

#include "platform/physics/IPhysicsBackend.h"

#include <memory>

namespace tb {

std::unique_ptr<IPhysicsBackend> MakeBulletPhysics();

} // namespace tb

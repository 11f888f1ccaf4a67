#pragma once

#include "platform/scene/Scenes.h"
#include "support/PlayTest.h"

namespace tb {

/// The real engine with an empty scene, in which the test builds what it needs.
class EngineTest : public PlayTest {
protected:
    /// To draw or to change the size, set `m_Options` and call `Boot` again.
    EngineTest();

    /// Builds as a scene's builder would (all objects exist before any is created), and runs a frame to start them.
    void Build(const std::function<void()>& builder);
};

} // namespace tb

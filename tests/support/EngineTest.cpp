/*
 * Boots with a scene that builds nothing, and closes the build scope before stepping a frame.
 */
#include "support/EngineTest.h"

#include "platform/scene/Template.h"

namespace tb {

EngineTest::EngineTest() {
    m_Options.scene = [] {};
    Boot();
}

void EngineTest::Build(const std::function<void()>& builder) {
    {
        const BuildScope scope;
        builder();
    }
    Step();
}

} // namespace tb

#include "app/Game.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/RunLocal.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

namespace tb {
namespace {

/// Gives each test the state of a new process, also one that runs no engine.
class FreshRun final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        Application::Current().assetsFolder = Game::DefaultAssets();
        Log::SetSink([](Log::Level level, std::string_view text) {
            if (level == Log::Level::Fault)
                ADD_FAILURE() << "The frame loop caught: " << text;
        });
    }

    void OnTestEnd(const testing::TestInfo&) override {
        EndRun();
        Time::SetWallClock({});
    }
};

} // namespace
} // namespace tb

// Keeps the graphics driver loaded: unloading it orphans its one-time tables, which the leak checker would report.
extern "C" int dlclose(void*) noexcept { return 0; }

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<tb::FreshRun>().release());
    return RUN_ALL_TESTS();
}

/*
 * Races four threads against the making and draining of the main thread's queue. Each test passes
 * its work to Race, which lets the threads run, steps the engine on the main thread until they are
 * done, and returns once the queue is drained. The tests can therefore capture locals by reference
 * and check their totals straight afterwards.
 */
#include "platform/scene/Engine.h"
#include "services/sdk/threads/SharedEvent.h"
#include "services/sdk/utils/LogUtils.h"

#include <gtest/gtest.h>

#include <latch>
#include <thread>

namespace tb::VeltroSDK {
namespace {

constexpr int kThreads = 4;
constexpr int kRounds = 200;

/// What the tests record is not locked, so ThreadSanitizer also reports work that runs on the wrong thread.
class MainThreadQueueTest : public testing::Test {
protected:
    MainThreadQueueTest() {
        Log::SetVerbose(true);
        Log::SetSink([this](Log::Level, std::string_view line) { m_Lines.emplace_back(line); });
        ThreadUtils::MainThreadRegister();
    }
    // The sink captures this fixture, so it has to go before the members do.
    ~MainThreadQueueTest() override { Log::SetSink({}); }

    /// Every thread does the first half of its rounds before the runner exists. It is then made, and drains the queue,
    /// while they do the rest.
    void Race(const std::function<void(int thread, int round)>& work) {
        // The extra party is the main thread: no thread enters round 100 until all four have
        // finished rounds 0 to 99 and the main thread has arrived too.
        std::latch halfway(kThreads + 1), done(kThreads);
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back([&, thread] {
                for (int round = 0; round < kRounds; ++round) {
                    if (round == kRounds / 2)
                        halfway.arrive_and_wait();
                    work(thread, round);
                }
                done.count_down();
            });
        }
        halfway.arrive_and_wait();
        ThreadUtils::RunnerInitializer();
        // Polls instead of waiting, since the main thread has to keep stepping for the queue to
        // drain while the threads still add to it.
        while (!done.try_wait())
            Step();
        threads.clear();

        bool isDrained = false;
        // The join makes sure that this marker is queued after the threads' work and before the
        // loop starts. In a queue that keeps its order, its turn means that nothing older is left.
        std::jthread([&] { ThreadUtils::RunOnMainThread([&] { isDrained = true; }); }).join();
        while (!isDrained)
            Step();
    }

    void Step() { m_Engine.Simulate(1 / 60.0f); }

    std::vector<std::string> m_Lines;
    Engine m_Engine;
};

TEST_F(MainThreadQueueTest, EachThreadsActionsRunOnceInOrderOnTheMainThread) {
    std::array<int, kThreads> next{};
    Race([&](int thread, int round) {
        // Thread and round are copied because the action may run after this call has returned.
        const auto action = [&, thread, round] {
            EXPECT_TRUE(ThreadUtils::IsOnMainThread());
            // One counter for each thread shows both faults: a repeated or skipped action and a
            // swapped pair would each make it differ from the round.
            EXPECT_EQ(next[thread]++, round);
        };
        ThreadUtils::RunOnMainThread(action, round % 3 == 0);
        // An empty function, and the exceptions thrown in rounds 0, 50, 100 and 150, must not stop
        // the actions queued after them.
        ThreadUtils::RunOnMainThread({});
        if (round % 50 == 0)
            ThreadUtils::RunOnMainThread([] { throw std::runtime_error("on purpose"); });
    });
    EXPECT_EQ(std::ranges::count(next, kRounds), kThreads);
}

TEST_F(MainThreadQueueTest, QueuedLinesOwnTheirTextWhileOthersAreWrittenDirectly) {
    const std::string line(40, 'q'); // too long to be stored inside the string
    Race([&](int, int) {
        std::string text = line;
        LogUtils::Log(text);
        // Overwrites the same buffer, so a queued line that merely pointed at it would come out as
        // x's and be missing from the count.
        text.assign(text.size(), 'x');
        Log::Warning("direct");
    });
    EXPECT_EQ(std::ranges::count(m_Lines, line), kThreads * kRounds);
    EXPECT_EQ(std::ranges::count(m_Lines, "direct"), kThreads * kRounds);
}

TEST_F(MainThreadQueueTest, AnyThreadMayJoinAndLeaveAnEventThatTheMainThreadRaises) {
    SharedEvent<> event;
    int raises = 0;
    event.Subscribe([&] { ++raises; });
    Race([&](int, int) {
        const int ticket = event.Subscribe([] {});
        ThreadUtils::RunOnMainThread([&] { event.Raise(); });
        event.Unsubscribe(ticket);
    });
    // The empty subscriptions come and go, but the counting one stays, so 4 threads of 200 rounds
    // give 800.
    EXPECT_EQ(raises, kThreads * kRounds);
}

} // namespace
} // namespace tb::VeltroSDK

/*
 * Feeds streams by hand from a Subject or a Task and gathers what the subscribers hear in vectors,
 * so that order is checked as well as content. Time or frames are advanced between the pushes
 * where an operator depends on them.
 */
#include "platform/core/Time.h"
#include "platform/streams/Subject.h"
#include "support/EngineTest.h"

namespace tb {
namespace {

using testing::ElementsAre;
using StreamTest = EngineTest;

TEST_F(StreamTest, OperatorsKeepTheirStateForEachSubscriberAndLetGoOfTheirSource) {
    const Subject<int> source;
    int seen = 0;
    // Counts the runs of the selector, which shows whether the source still reaches this chain.
    const Stream<int> changes = source.Select([&](int value) { return ++seen, value; }).DistinctUntilChanged();
    std::vector<int> all, first;
    const Subscription subscription = changes.Subscribe([&](int value) { all.push_back(value); });
    source.OnNext(1);
    // Joins after the first 1 and must still hear the next 1, which the older subscriber drops as
    // a repeat.
    changes.First().Subscribe([&](int value) { first.push_back(value); });
    for (const int value : {1, 2, 2, 1})
        source.OnNext(value);
    EXPECT_THAT(all, ElementsAre(1, 2, 1));
    EXPECT_THAT(first, ElementsAre(1));

    subscription.Dispose();
    seen = 0;
    source.OnNext(7);
    EXPECT_EQ(seen, 0);
}

TEST_F(StreamTest, ATimeOutFollowsItsClockAndSilencesALateAnswer) {
    const Task<int> answer;
    std::vector<std::string> heard;
    Stream<int>::From(answer)
        .Timeout(1, TimeBase::Game)
        .Subscribe([&](int) { heard.emplace_back("value"); }, [&](const std::string&) { heard.emplace_back("error"); });
    // At scale 0 game time stands still, so waiting two seconds must not use up the one second
    // allowed.
    Time::SetScale(0);
    Wait(2);
    EXPECT_THAT(heard, ElementsAre());
    Time::SetScale(1);
    Wait(1.1f);
    answer.Complete(3);
    EXPECT_THAT(heard, ElementsAre("error"));
}

TEST_F(StreamTest, ReplayReachesLateSubscribersAndThrottlingKeepsTheLatestOfAFrame) {
    const Subject<int> source(Replay::Last);
    std::vector<int> throttled, late;
    source.ThrottleFrame().Subscribe([&](int value) { throttled.push_back(value); });
    source.OnNext(1);
    source.OnNext(2);
    Step(2);
    source.OnCompleted();
    // Subscribes after completion and still gets the last value, 2, then the end, noted as -1.
    source.Subscribe([&](int value) { late.push_back(value); }, {}, [&] { late.push_back(-1); });
    EXPECT_THAT(throttled, ElementsAre(2));
    EXPECT_THAT(late, ElementsAre(2, -1));
}

} // namespace
} // namespace tb

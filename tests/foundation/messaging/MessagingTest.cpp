/*
 * Exercises the message bus, the service locator that holds it and the separate event dispatcher.
 * Handlers made by Add append a letter to m_Heard, and Raise sends one message and returns the
 * letters, so a string shows both who was called and in what order. Several handlers add or remove
 * others during a raise, which is where the order of the bus's own steps matters. The last tests
 * check what a change of scene keeps and what it drops.
 */
#include "foundation/messaging/EventDispatcher.h"
#include "foundation/messaging/GameUtils.h"
#include "foundation/startup/ApplicationStart.h"
#include "support/EngineTest.h"

namespace tb {
namespace {

struct Ping : Message {};
struct LoudPing : Ping {};

class MessagingTest : public EngineTest {
protected:
    MessagingTest() { ApplicationStart::RegisterSceneEvent(); }

    // The letter is noted before the extra action runs, so a handler that throws is still heard.
    // The handler is returned because removal needs the same one that was added.
    MessageCallback<Ping> Add(char letter, std::function<void()> also = [] {}) {
        const auto handler = MakeMessageCallback<Ping>([=, this](const Ping&) {
            m_Heard += letter;
            also();
        });
        GameUtils::AddHandler(handler);
        return handler;
    }

    std::string Raise(const Message& message = Ping()) {
        GameUtils::RaiseMessage(message);
        // Taking the string also empties it, so each raise is judged by itself.
        return std::exchange(m_Heard, {});
    }

    std::string m_Heard;
};

TEST_F(MessagingTest, HandlersHearTheirExactTypeOnceAndLeaveOnlyAfterTheRaise) {
    MessageCallback<Ping> later;
    // Add has already registered this handler, so this is a second registration, which must not
    // make it heard twice. The variable is captured by reference because it gets its value only on
    // the next line.
    GameUtils::AddHandler(Add('a', [&] { GameUtils::RemoveHandler(later); }));
    later = Add('b');
    // The bus goes by the actual type of the message, so a handler for the base type Ping is not
    // called for a LoudPing.
    EXPECT_EQ(Raise(LoudPing()), "");
    // The first handler removes the second during this raise, yet "b" is still heard; the removal
    // shows from the next raise on.
    EXPECT_EQ(Raise(), "ab");
    EXPECT_EQ(Raise(), "a");
}

TEST_F(MessagingTest, AFailureOrAnAdditionEndsTheRaiseAndLeavesRemovalsPending) {
    MessageCallback<Ping> first;
    int raises = 0;
    // The three calls differ: the first throws, the second adds a handler while the bus is
    // iterating, and the third does neither. The first two end their raise before "b" and leave
    // the removal waiting, so "a" is heard until the third raise has completed.
    first = Add('a', [&] {
        GameUtils::RemoveHandler(first);
        if (++raises == 1)
            throw std::runtime_error("broken");
        if (raises == 2)
            Add('c');
    });
    Add('b');
    EXPECT_EQ(Raise(), "a");
    EXPECT_TRUE(Logged("Ping: broken"));
    EXPECT_EQ(Raise(), "a");
    EXPECT_EQ(Raise(), "abc");
    EXPECT_EQ(Raise(), "bc");
}

TEST_F(MessagingTest, ANestedRaiseLeavesTheOuterOneRaising) {
    struct Pong : Message {};
    MessageCallback<Ping> last;
    GameUtils::AddHandler(MakeMessageCallback<Pong>([&](const Pong&) { m_Heard += 'p'; }));
    Add('a', [&] {
        // If the end of this inner raise marked the bus as idle, the removal after it would act at
        // once and alter the list that the outer raise is still walking.
        GameUtils::RaiseMessage(Pong());
        GameUtils::RemoveHandler(last); // still within the raise of Ping
    });
    last = Add('b');
    EXPECT_EQ(Raise(), "apb");
    EXPECT_EQ(Raise(), "ap");
    EXPECT_FALSE(Logged("Exception while raising message"));
}

TEST_F(MessagingTest, AStreamOfMessagesEndsWithItsSubscription) {
    const Subscription subscription = GameUtils::AsObservable<Ping>().Subscribe([&](const Ping&) { m_Heard += 's'; });
    Add('a');
    EXPECT_EQ(Raise(), "sa");
    subscription.Dispose();
    EXPECT_EQ(Raise(), "a");
}

TEST_F(MessagingTest, AChangeOfSceneKeepsOnlyTheEmptiedBus) {
    ServiceFactory& locator = ServiceFactory::Instance();
    locator.RegisterTransient<Message, Ping>();
    locator.RegisterSingleton<Component>();
    // A transient registration makes a new object for each Resolve.
    EXPECT_NE(locator.Resolve<Message>(), locator.Resolve<Message>());
    // With true, Resolve gives only an instance that already exists. The plain call on the next
    // line creates the singleton on an object of its own.
    EXPECT_FALSE(locator.Resolve<Component>(true));
    EXPECT_EQ(locator.Resolve<Component>()->Owner().Name(), "Component (singleton)");
    Add('a');
    const auto bus = GameUtils::Router();

    Scenes::Load(0);
    Step();
    EXPECT_EQ(GameUtils::Router(), bus);
    // The bus is the same object as before but has lost its handlers, and the other registrations
    // are gone from the locator.
    EXPECT_EQ(Raise(), "");
    EXPECT_FALSE(locator.Resolve<Message>());
    EXPECT_FALSE(locator.Resolve<Component>());
}

TEST_F(MessagingTest, TheFirstChangeOfSceneMakesTheBusThatItKeeps) {
    EXPECT_FALSE(ServiceFactory::Instance().Resolve<MessageRouter>(true));
    Scenes::Load(0);
    Step();
    EXPECT_TRUE(ServiceFactory::Instance().Resolve<MessageRouter>(true));
}

TEST_F(MessagingTest, TheEventBusCountsRepeatsAndBelongsToItsScene) {
    const EventCallback a = MakeEventCallback([&](const std::any& param) { m_Heard += std::any_cast<char>(param); });
    const EventCallback b = MakeEventCallback([&](const std::any&) { m_Heard += 'b'; });
    // A repeated registration counts each time. Removing "a" once takes away one of its three
    // entries, and not the foremost, which leaves a, b, a.
    for (const EventCallback& callback : {a, b, a, a})
        EventDispatcher::Instance()->RegisterListener(EventID::CLOSE_POPUP, callback);
    EventDispatcher::Instance()->RemoveListener(EventID::CLOSE_POPUP, a);
    EventDispatcher::Instance()->PostEvent(EventID::CLOSE_POPUP, 'a');
    EXPECT_EQ(m_Heard, "aba");
    // Without a parameter the cast in "a" throws, and the exception reaches the caller; the
    // message bus logs such a failure instead.
    EXPECT_THROW(EventDispatcher::Instance()->PostEvent(EventID::CLOSE_POPUP), std::bad_any_cast);

    const Ref<Component> second = Object::Create("Second").Add<EventDispatcher>();
    Step();
    // A second dispatcher does not replace the first: it is gone after the next step.
    EXPECT_FALSE(second);
    EXPECT_TRUE(EventDispatcher::HasInstance());
    Scenes::Load(0);
    Step();
    EXPECT_FALSE(EventDispatcher::HasInstance());
}

} // namespace
} // namespace tb

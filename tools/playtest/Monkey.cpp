/*
 * Drives a running game with random input for a given number of frames. `Play` draws one weighted
 * habit after another, and each acts through `Playtest` or through the text commands `ui`, `goto`
 * and `aim`. Keys that stay down across habits wait in `m_Held` and are released when the play
 * ends. Random presses keep away from quit buttons, which are known by the end of their path,
 * since a game that has quit runs no further frame.
 */
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "playtest/Commands.h"
#include "playtest/Walker.h"
#include "playtest/Words.h"
#include "world/displays/DisplaySlot.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/player/FirstPersonController.h"

#include <map>
#include <random>

namespace tb {

namespace {

using Kind = InputEvent::Kind;

/// Plays without sense, from a random source of its own.
class Monkey {
public:
    // The same seed at the same frame count gives the same play, while a second call later in the
    // session starts at another frame and so plays differently.
    explicit Monkey(Playtest& game) : m_Game(game), m_Random(game.Seed() * 7919 + std::uint64_t(Time::FrameCount())) {}

    void Play(int frames) {
        struct Habit {
            int weight;
            void (Monkey::*act)();
        };
        // The weights add up to 100, the range of the roll, so the search below cannot run past
        // the table. A roll of 50 becomes 26, then 2, then -10, and so picks `HoldKey`.
        static constexpr Habit kHabits[] = {{24, &Monkey::PressControl},  {24, &Monkey::TapKey}, {12, &Monkey::HoldKey},
                                            {12, &Monkey::PressAnywhere}, {10, &Monkey::Look},   {6, &Monkey::Approach},
                                            {5, &Monkey::Drag},           {3, &Monkey::Scroll},  {2, &Monkey::Type},
                                            {2, &Monkey::ChangeDevice}};
        // Habits run frames of their own, so the end is set by the frame count, and the last habit
        // may overrun it.
        for (const long end = Time::FrameCount() + frames; Time::FrameCount() < end;) {
            int roll = Below(100);
            const Habit* habit = kHabits;
            while ((roll -= habit->weight) >= 0)
                ++habit;
            (this->*habit->act)();
            m_Game.Step(Below(6));
        }
        for (const Key key : std::exchange(m_Held, {}))
            m_Game.SetKey(key, false);
        m_Game.Step();
    }

private:
    // `count` must not be 0, as it divides.
    int Below(std::size_t count) { return int(m_Random() % count); }
    float Between(float min, float max) { return min + (max - min) * float(Below(1001)) / 1000; }
    Vec2 Within(Rect rect) { return {Between(rect.min.x, rect.max.x), Between(rect.min.y, rect.max.y)}; }
    Vec2 Anywhere() { return Within({{}, Application::Current().screenSize}); }

    // The `ui` command gives x, y, width and height: [10, 20, 100, 40] becomes the corners (10,
    // 20) and (110, 60).
    static Rect RectOf(const Json& control) {
        const Json& rect = control["rect"];
        const Vec2 corner(rect[0].get<float>(), rect[1].get<float>());
        return {corner, corner + Vec2(rect[2].get<float>(), rect[3].get<float>())};
    }

    static bool IsNear(Rect rect, Vec2 point) {
        constexpr float kMargin = 24; // pixels; a menu that is opening still grows
        // Clamping gives the nearest point of the rectangle, so a point inside has distance 0, and
        // one 20 pixels beyond an edge still counts as near.
        return glm::distance(point, glm::clamp(point, rect.min, rect.max)) <= kMargin;
    }

    Json Controls() { return RunPlaytestCommand(m_Game, "ui")["controls"]; }

    static bool IsQuit(const Json& control) { return control["path"].get<std::string>().ends_with("Quit"); }
    bool CanQuitHere() { return std::ranges::any_of(Controls(), IsQuit); }

    void PressControl() {
        const Json controls = Controls();
        if (controls.empty())
            return;
        const Vec2 point = Within(RectOf(controls[Below(controls.size())]));
        // By place and not by name, since a control of the store may lie behind the quit button.
        const auto quits = [&](const Json& control) { return IsQuit(control) && IsNear(RectOf(control), point); };
        if (std::ranges::none_of(controls, quits))
            m_Game.PressAt(point, Below(6) == 0 ? 1.3f : 0);
    }

    void PressAnywhere() {
        if (!CanQuitHere())
            m_Game.PressAt(Anywhere(), Below(4) == 0 ? 1 : 0);
    }

    Key AnyKey() {
        using enum Key;
        // W and Mouse1 stand twice and so come up twice as often as the others.
        static constexpr Key kUseful[] = {W, W, A, S, D,      E,      G,      R,      C,
                                          Z, F, Q, V, Mouse1, Mouse1, Mouse2, Return, Escape};
        // One in twenty is any key at all, so that the day's end is seen too, but not all the time.
        const Key key = Below(20) == 0 ? Key(Below(std::size_t(Count))) : kUseful[Below(std::size(kUseful))];
        // A click lands wherever the pointer happens to rest, perhaps on the quit button, so
        // Escape takes its place.
        return key == Mouse1 && CanQuitHere() ? Escape : key;
    }

    void TapKey() { m_Game.TapKey(AnyKey()); }

    void HoldKey() {
        // With keys held, two calls in three release the latest one; with none held, the call must
        // press.
        const bool release = !m_Held.empty() && Below(3) > 0;
        if (!release)
            m_Held.push_back(AnyKey());
        m_Game.SetKey(m_Held.back(), !release);
        if (release)
            m_Held.pop_back();
        m_Game.Step(Below(20));
    }

    void Look() {
        m_Game.MoveMouseBy({Between(-200, 200), Between(-80, 80)});
        m_Game.Step();
    }

    void Drag() {
        if (CanQuitHere())
            return;
        Vec2 fingers[] = {Anywhere(), Anywhere()};
        for (const Kind kind : {Kind::FingerDown, Kind::FingerMove, Kind::FingerMove, Kind::FingerUp}) {
            // Each finger shifts by up to 60 pixels on either axis before each event, the first
            // touch included.
            for (int id = 0; id < 2; ++id)
                m_Game.Finger(id, kind, fingers[id] += Within({Vec2(-60), Vec2(60)}));
            m_Game.Step(3 + Below(10));
        }
    }

    void Scroll() { m_Game.Scroll(Below(2) ? 1 : -1); }

    void Type() {
        static constexpr const char* kTexts[] = {"12.5", "9999999999", "milk", "-1", "<b>é", "{0}"};
        m_Game.Type(kTexts[Below(std::size(kTexts))]);
    }

    void ChangeDevice() { m_Game.SetDevice(Below(2) ? InputDevice::Touch : InputDevice::KeyboardMouse); }

    /// Drawn by kind first, or the many slots and tags would crowd out the one computer.
    std::string AnyThing() {
        std::map<std::string, std::vector<Ref<Object>>> kinds;
        for (const Ref<Component>& found : Scenes::FindAll<Component>()) {
            // `typeid` of a reference gives the actual class, so each kind has its own list. With
            // 40 slots and one computer, the computer comes up once in two draws, not once in 41.
            const Component& thing = *found;
            if (found.As<IInteractable>() || found.As<DisplaySlot>())
                kinds[typeid(thing).name()].push_back(thing.Owner());
        }
        const std::vector<Ref<Object>>& things = std::next(kinds.begin(), Below(kinds.size()))->second;
        return things[Below(things.size())]->Path();
    }

    /// Walks up to something and uses it.
    void Approach() {
        const Ref<FirstPersonController> player = FirstPersonController::Instance();
        if (!player || !player->MovementInteraction() || Time::Scale() == 0)
            return;
        const std::string path = AnyThing();
        // A `CaughtFault` is neither of the types caught here and goes on up to `Playtest::Run`,
        // which reports it.
        try {
            RunPlaytestCommand(m_Game, "goto " + path);
            RunPlaytestCommand(m_Game, "aim " + path);
        } catch (const PlaytestError&) {
            return; // out of reach, as things stand
        } catch (const EmptyRefError&) {
            return; // the scene changed on the way
        }
        m_Game.SetKey(Key::Mouse1, true);
        // Either a short click or a hold of about 1.2 seconds.
        m_Game.Step(Below(2) ? 2 : 70);
        m_Game.SetKey(Key::Mouse1, false);
    }

    Playtest& m_Game;
    std::mt19937_64 m_Random;
    std::vector<Key> m_Held;
};

} // namespace

Json MonkeyCommand(Playtest& game, std::string_view frames) {
    Monkey(game).Play(Words(frames).Number<int>());
    return {};
}

} // namespace tb

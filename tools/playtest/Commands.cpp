/*
 * Turns a line of text into one playtest action: the first word picks an entry of the table, and
 * the rest of the line goes to that entry's function. The functions here drive time, keys, mouse,
 * fingers and the device. Scrolling, holding a key and moving the mouse or a finger also step the
 * game, so that it has run with the input before the answer goes back. An unknown command or key
 * ends in a PlaytestError.
 */
#include "playtest/Commands.h"

#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "playtest/Words.h"

namespace tb {
namespace {

Json RunFrames(Playtest& game, int frames, bool drawn) {
    if (frames < 0)
        throw PlaytestError("Time cannot run backwards");
    if (drawn)
        game.StepAndDraw(frames);
    else
        game.Step(frames);
    return {{"scene", Scenes::CurrentName()}, {"timeScale", Time::Scale()}};
}

Json StepCommand(Playtest& game, std::string_view rest) { return RunFrames(game, Words(rest).Number<int>(), true); }

Json WaitCommand(Playtest& game, std::string_view rest) {
    // Seconds become whole frames, so a wait of less than half a frame runs none.
    return RunFrames(game, RoundToInt(Words(rest).Number<float>() / Playtest::kFrameSeconds), false);
}

Json KeyCommand(Playtest& game, std::string_view name) {
    // Empty for a tap, true for a name with " down", false for one with " up". Nothing here lets
    // go of a key that was set down; a later command has to.
    std::optional<bool> down;
    if (name.ends_with(" down") || name.ends_with(" up")) {
        down = name.ends_with(" down");
        name = name.substr(0, name.rfind(' '));
    }
    // The wheel has no held state: a suffix has been cut off by now and changes nothing, and the
    // command scrolls by one.
    if (name == "WheelUp" || name == "WheelDown") {
        game.Scroll(name == "WheelUp" ? 1 : -1);
        game.Step();
        return {};
    }
    const std::optional<Key> key = KeyFromName(name);
    if (!key)
        throw PlaytestError(fmt::format("There is no key named \"{}\"", name));
    if (down) {
        game.SetKey(*key, *down);
        game.Step();
    } else {
        game.TapKey(*key);
    }
    return {};
}

Json TypeCommand(Playtest& game, std::string_view text) {
    game.Type(text);
    return {};
}

Json MouseCommand(Playtest& game, std::string_view rest) {
    game.MoveMouseBy(Words(rest).Point());
    game.Step();
    return {};
}

Json TouchCommand(Playtest& game, std::string_view rest) {
    using Kind = InputEvent::Kind;
    Words words(rest);
    const int id = words.Number<int>();
    // The word's index picks the kind, so both lists must keep the same order.
    const Kind kind =
        std::array{Kind::FingerDown, Kind::FingerMove, Kind::FingerUp}[words.Among({"down", "move", "up"})];
    if (id < 0)
        throw PlaytestError("A finger's id cannot be negative");
    game.Finger(id, kind, words.Point());
    // A new touch gets two frames before a later command can move or lift it.
    game.Step(kind == Kind::FingerDown ? 2 : 1);
    return {};
}

Json DeviceCommand(Playtest& game, std::string_view rest) {
    game.SetDevice(Words(rest).Among({"keyboard", "touch"}) == 0 ? InputDevice::KeyboardMouse : InputDevice::Touch);
    return {};
}

Json QuitCommand(Playtest& game, std::string_view) {
    game.Quit();
    return {};
}

// The name must match the typed word exactly, including case.
struct Command {
    std::string_view name;
    Json (*run)(Playtest&, std::string_view);
};

// clang-format off
constexpr Command kCommands[] = {
    {"step", StepCommand},
    {"wait", WaitCommand},
    {"key", KeyCommand},
    {"type", TypeCommand},
    {"mouse", MouseCommand},
    {"touch", TouchCommand},
    {"device", DeviceCommand},
    {"ui", UiCommand},
    {"press", PressCommand},
    {"goto", GotoCommand},
    {"aim", AimCommand},
    {"find", FindCommand},
    {"shot", ShotCommand},
    {"state", StateCommand},
    {"stats", StatsCommand},
    {"census", CensusCommand},
    {"autoplay", AutoplayCommand},
    {"monkey", MonkeyCommand},
    {"quit", QuitCommand},
};
// clang-format on

} // namespace

Json RunPlaytestCommand(Playtest& game, std::string_view line) {
    // The name has to be taken off first, so that Rest() holds the arguments alone.
    Words words(line);
    const std::string_view name = words.Next();
    const auto command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands))
        throw PlaytestError(fmt::format("There is no command \"{}\"", name));
    return command->run(game, words.Rest());
}

} // namespace tb

/*
 * Maps keys to display names and back through one table held in the order of the enum, which the
 * assertion on its last element ties to the enum's length. A key added to the enum needs its name
 * at the same place here.
 */
#include "platform/input/Key.h"

#include <array>
#include <cctype>
#include <string>

namespace tb {
namespace {

// clang-format off
constexpr std::array<std::string_view, std::size_t(Key::Count)> kNames{
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Keypad 0", "Keypad 1", "Keypad 2", "Keypad 3", "Keypad 4",
    "Keypad 5", "Keypad 6", "Keypad 7", "Keypad 8", "Keypad 9", "Keypad .", "Keypad Enter",
    "Space", "Escape", "Return", "Backspace", "Delete", "Tab", ".", ",", "-",
    "Left", "Right", "Up", "Down", "Home", "End", "Left Shift", "Right Shift", "Left Ctrl", "Left Alt",
    "Mouse1", "Mouse2", "Mouse3"};
// clang-format on
static_assert(kNames.back() == "Mouse3");

// Both sides of a comparison go through this, so "left shift" and "LeftShift" each become
// "leftshift" and match.
std::string Folded(std::string_view name) {
    std::string folded;
    for (const unsigned char letter : name) {
        if (letter != ' ')
            folded += char(std::tolower(letter));
    }
    return folded;
}

} // namespace

// Throws std::out_of_range for `Key::Count`, which has no name.
std::string_view KeyName(Key key) { return kNames.at(std::size_t(key)); }

std::optional<Key> KeyFromName(std::string_view name) {
    const std::string wanted = Folded(name);
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (Folded(kNames[i]) == wanted)
            return Key(i);
    }
    return {};
}

} // namespace tb

/*
 * Gives menus their captions, looked up in "Menus", and buttons whose click plays a sound and runs
 * a menu method.
 */
#pragma once

#include "content/ui/Kit.h"
#include "presentation/audio/MouseClickSFX.h"

namespace tb {

inline Kit::Caption MenuText(const char* key) { return {"Menus", key}; }

inline Kit::Widget<Button> Clicking(Kit::Widget<Button> button) {
    button->onClick.Connect(&button.Add<MouseClickSFX>(), &MouseClickSFX::Click);
    return button;
}

/// Makes the button click and call the menu.
template <class Menu> Kit::Widget<Button> Bind(Kit::Widget<Button> button, Menu& menu, void (Menu::*action)()) {
    // The sound is connected first, so the action is the later listener.
    Clicking(button)->onClick.Connect(&menu, action);
    return button;
}

} // namespace tb

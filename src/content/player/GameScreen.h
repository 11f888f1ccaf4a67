#pragma once

namespace tb {

class Object;

namespace Veltro {
class GameScene;
}

/// The root "Game Screen": touch controls, aim dot, hints and action buttons. The player must have been built.
void BuildGameScreen();

// Its parts
void BuildAim(Object& screen);
void BuildActionButtons(Object& screen, Veltro::GameScene& scene);

} // namespace tb

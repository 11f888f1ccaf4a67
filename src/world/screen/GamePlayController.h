#pragma once

#include "platform/scene/SceneSingleton.h"
#include "world/screen/GameScene.h"

namespace tb::Veltro {

/// The store scene's entry object: it holds the game screen, and saves on the Space key and on quit.
class GamePlayController final : public SceneSingleton<GamePlayController> {
public:
    Ref<GameScene> gameScene;

    void Init() { gameScene->Init(); }

private:
    void OnCreate() override { Init(); }
    void Update() override;
    void OnQuit() override;
};

} // namespace tb::Veltro

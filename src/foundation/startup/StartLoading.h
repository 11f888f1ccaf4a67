#pragma once

#include "platform/scene/Component.h"

namespace tb {

class Image;
class Text;

/// Loads the store behind a bar and a cycling caption.
class StartLoading final : public Component {
public:
    Ref<Text> txtLoading;
    Ref<Image> progressBar;
    bool clearData = false;

    void Init();
    void ChangeScene();
    Routine ChangeSceneHandle(std::string sceneLoad);
    Routine LoadingText();
};

} // namespace tb

#pragma once

#include "platform/input/Input.h"

namespace tb {

class LocalizedText;
class TutorialPointer;

/// The card of a tutorial step. It words the first of its cues that applies for the device in use, and aims a pointer.
class TutorialHint final : public Component {
public:
    static constexpr const char* kTable = "Tutorial";

    struct Cue {
        /// Of the title. The advice is under this key with ".keys" or ".touch" added.
        std::string key;
        std::function<Ref<Object>()> target = {};
        Vec3 offset = {};
        std::function<bool()> applies = {}; // always, when empty
    };

    std::vector<Cue> m_Cues;
    Ref<Object> m_Card; // hidden while no cue applies
    Ref<LocalizedText> m_Title;
    Ref<LocalizedText> m_Advice;
    Ref<TutorialPointer> m_Pointer;

private:
    void Update() override;
    void OnDisable() override { Show(nullptr); }
    void Show(const Cue* cue);

    const Cue* m_Shown = nullptr;
    InputDevice m_Device = InputDevice::KeyboardMouse;
};

} // namespace tb

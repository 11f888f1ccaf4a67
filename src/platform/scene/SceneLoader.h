#pragma once

#include "platform/scene/Scenes.h"

#include <deque>

namespace tb {

/// The registered scenes and the load that is under way.
class SceneLoader {
public:
    static SceneLoader& Current();

    void Register(SceneDefinition scene) { m_Scenes.push_back(std::move(scene)); }
    int IndexOf(std::string_view name) const;
    std::shared_ptr<SceneLoad> Request(int index, bool inBackground);
    /// Does a frame's share of the load. True when the new scene is due.
    bool Prepare();
    void Unload();
    void Build();

    std::string currentName;
    Signal<const std::string&> onLoaded;
    Signal<const std::string&> onUnloaded;

private:
    struct Pending {
        const SceneDefinition* scene = nullptr;
        std::shared_ptr<SceneLoad> load;
        bool inBackground = false;
        std::size_t prepared = 0;
        bool reportedReady = false;
    };

    std::deque<SceneDefinition> m_Scenes;
    Pending m_Pending;
    Pending m_Arriving;
};

} // namespace tb

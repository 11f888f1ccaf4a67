/*
 * Carries a scene change through in stages. Request notes the target, replacing a load still
 * pending; Prepare, called once a frame, works through the preparations and answers true when the
 * switch may happen; Unload and Build then follow in that order.
 */
#include "platform/scene/SceneLoader.h"

#include "platform/core/Guard.h"
#include "platform/core/RunLocal.h"
#include "platform/scene/World.h"

#include <fmt/format.h>

namespace tb {

SceneLoader& SceneLoader::Current() { return RunLocal<SceneLoader>(); }

int SceneLoader::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(m_Scenes, name, &SceneDefinition::name);
    if (found == m_Scenes.end())
        throw std::invalid_argument(fmt::format("There is no scene named \"{}\"", name));
    return int(found - m_Scenes.begin());
}

std::shared_ptr<SceneLoad> SceneLoader::Request(int index, bool inBackground) {
    m_Pending = {&m_Scenes.at(index), std::make_shared<SceneLoad>(), inBackground};
    return m_Pending.load;
}

bool SceneLoader::Prepare() {
    if (!m_Pending.scene)
        return false;
    const auto& steps = m_Pending.scene->preparations;
    while (m_Pending.prepared < steps.size()) {
        Guard(steps[m_Pending.prepared++]);
        // With four steps, two done give 0.45; the last tenth is left for Build.
        m_Pending.load->progress = 0.9f * float(m_Pending.prepared) / float(steps.size());
        // In the background one step runs per call, so frames go on between them; otherwise the
        // loop runs them all at once.
        if (m_Pending.inBackground)
            return false;
    }
    m_Pending.load->progress = 0.9f;
    // A loading view gets to draw its full bar before the scene is built.
    const bool drawn = !m_Pending.inBackground || std::exchange(m_Pending.reportedReady, true);
    if (!drawn || !m_Pending.load->allowActivation)
        return false;
    // Emptying the pending slot first means that a request made during the switch is kept for a
    // later Prepare.
    m_Arriving = std::exchange(m_Pending, {});
    return true;
}

void SceneLoader::Unload() {
    World::Current().UnloadScene();
    if (!currentName.empty())
        Guard([&] { onUnloaded.Raise(currentName); });
}

void SceneLoader::Build() {
    currentName = m_Arriving.scene->name;
    World::Current().BuildScene(*m_Arriving.scene);
    m_Arriving.load->progress = 1;
    m_Arriving.load->isDone = true;
    Guard([&] { onLoaded.Raise(currentName); });
}

} // namespace tb

/*
 * Gives game code free functions over the current `SceneLoader` and `World`. Loads by name are
 * first turned into an index, and both kinds then become a `Request`, which differs only in its
 * background flag. `Find` walks the object tree itself, one path step per level, starting at the
 * roots.
 */
#include "platform/scene/Scenes.h"

#include "platform/scene/SceneLoader.h"
#include "platform/scene/World.h"

#include <charconv>

namespace tb::Scenes {
namespace {

/// Splits "Shelf[2]" into its name and 2; the index is -1 when there is none.
std::pair<std::string_view, int> SplitIndex(std::string_view step) {
    const std::size_t open = step.rfind('[');
    int index = -1;
    // The number must end exactly at the closing bracket, so "Shelf[2x]" stays a plain name with
    // index -1.
    if (open == step.npos || !step.ends_with(']') ||
        std::from_chars(&step[open + 1], &step.back(), index).ptr != &step.back())
        return {step, -1};
    return {step.substr(0, open), index};
}

// For "Room/Shelf[2]" this matches "Room" here and passes "Shelf[2]" to its children. Without an
// index every namesake is tried, so a "Room" that lacks the rest of the path does not end the
// search.
Ref<Object> FindAmong(const std::vector<Object*>& objects, std::string_view path) {
    const std::size_t slash = path.find('/');
    const auto [name, index] = SplitIndex(path.substr(0, slash));
    Ref<Object> firstInactive;
    int namesakes = 0;
    for (Object* object : objects) {
        // The count goes up only for objects whose name matches, inactive ones included, and
        // starts at 0.
        if (object->Name() != name || (index >= 0 && namesakes++ != index))
            continue;
        const Ref<Object> found = slash == path.npos ? object : FindAmong(object->Children(), path.substr(slash + 1));
        if (found && found->ActiveInHierarchy())
            return found;
        if (!firstInactive)
            firstInactive = found;
    }
    return firstInactive;
}

} // namespace

void Register(SceneDefinition scene) { SceneLoader::Current().Register(std::move(scene)); }

void Load(std::string_view name) { Load(SceneLoader::Current().IndexOf(name)); }
void Load(int index) { SceneLoader::Current().Request(index, false); }

std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name) {
    return LoadInBackground(SceneLoader::Current().IndexOf(name));
}
std::shared_ptr<SceneLoad> LoadInBackground(int index) { return SceneLoader::Current().Request(index, true); }

const std::string& CurrentName() { return SceneLoader::Current().currentName; }
Signal<const std::string&>& OnLoaded() { return SceneLoader::Current().onLoaded; }
Signal<const std::string&>& OnUnloaded() { return SceneLoader::Current().onUnloaded; }

const std::vector<Object*>& Roots() { return World::Current().Roots(); }
Ref<Object> Find(std::string_view path) { return FindAmong(Roots(), path); }
int ObjectCount() { return World::Current().ObjectCount(); }

} // namespace tb::Scenes

#pragma once

#include "platform/scene/Component.h"

#include <typeindex>

namespace tb {

/// The order in which a scene's components are created and started: the `first` classes as listed, then all others in
/// the order they were added, then the `last` classes.
struct StartOrder {
    std::vector<std::type_index> first;
    std::vector<std::type_index> last;

    template <class... Classes> void Then() { (first.emplace_back(typeid(Classes)), ...); }
    template <class... Classes> void Last() { (last.emplace_back(typeid(Classes)), ...); }
};

struct SceneDefinition {
    std::string name;
    std::function<void()> build;
    StartOrder order = {};
    /// Slow work that needs no scene, such as making meshes and textures. A background load spreads it over frames.
    std::vector<std::function<void()>> preparations = {};
};

/// A background load.
struct SceneLoad {
    float progress = 0; // reaches 0.9 when the scene is prepared, and 1 when it is in place
    bool allowActivation = true;
    bool isDone = false;
};

namespace Scenes {

/// A scene's index is its place in the order of registration, from 0.
void Register(SceneDefinition scene);
/// At the end of the frame. Of several requests in one frame, the last holds.
void Load(std::string_view name);
void Load(int index);
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);
std::shared_ptr<SceneLoad> LoadInBackground(int index);

const std::string& CurrentName();
/// After the new scene's components are created and enabled, before they start.
Signal<const std::string&>& OnLoaded();
Signal<const std::string&>& OnUnloaded();

const std::vector<Object*>& Roots();
/// By its `Object::Path`. A shared name without "[n]" means the first of them that is active, else the first.
Ref<Object> Find(std::string_view path);
int ObjectCount();

/// Walks the whole scene: for builders and tools, not for every frame.
template <class T> std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const Object* root : Roots()) {
        if (!root->ActiveSelf() && inactive == Inactive::Skip)
            continue;
        const std::vector<Ref<T>> below = root->GetAllInChildren<T>(inactive);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

template <class T> Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
    const std::vector<Ref<T>> found = FindAll<T>(inactive);
    return found.empty() ? Ref<T>() : found.front();
}

} // namespace Scenes
} // namespace tb

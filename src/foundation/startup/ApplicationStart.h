#pragma once

#include "platform/core/TypeName.h"
#include "platform/scene/Template.h"

namespace tb {

class IService {
public:
    virtual ~IService() = default;
    virtual void Init() = 0;
};

/// What happens once in a launch, before the first scene.
namespace ApplicationStart {

void OnStartBeforeSceneLoad();
/// Puts the message bus in the locator, and has every change of scene reset both.
void RegisterSceneEvent();
void RegisterServices();

/// Starts a `SingletonClass` service. It is not entered in the locator.
template <std::derived_from<IService> T> T& RegisterService() {
    T& service = T::Instance();
    service.Init();
    return service;
}

/// On a new object that survives scene loads.
template <class T> Ref<T> RegisterMonoService() {
    Object& object = Object::Create(TypeName(typeid(T)));
    object.KeepAcrossScenes();
    return object.Add<T>();
}

template <class T> Ref<T> RegisterPrefabService(std::string_view path) {
    return Resources::Load(path).Instantiate().Get<T>();
}

} // namespace ApplicationStart
} // namespace tb

#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/TypeName.h"
#include "platform/scene/Component.h"

#include <typeindex>

namespace tb {

/// A singleton that the locator keeps when it is reset.
class IMultiSceneSingleton {
public:
    virtual ~IMultiSceneSingleton() = default;
    virtual Routine HandleNewSceneLoaded() = 0;
};

/// Finds services by their type. A service that is a component belongs to its scene: the pointer to it owns nothing,
/// and the locator forgets the instance once it is destroyed.
class ServiceFactory {
public:
    static ServiceFactory& Instance();

    /// Made on the first request.
    template <class T, std::derived_from<T> Concrete = T> void RegisterSingleton() {
        m_Singletons[typeid(T)] = &Make<T, Concrete>;
        m_SingletonInstances.Remove(typeid(T));
    }
    template <class T> void RegisterSingleton(std::shared_ptr<T> instance) {
        m_Singletons[typeid(T)] = nullptr;
        m_SingletonInstances[typeid(T)] = Describe(std::move(instance));
    }
    /// Made anew for each request.
    template <class T, std::derived_from<T> Concrete> void RegisterTransient() {
        m_Transients[typeid(T)] = &Make<T, Concrete>;
    }

    /// Null for a type that is not registered.
    template <class T> std::shared_ptr<T> Resolve(bool onlyExisting = false) {
        return std::static_pointer_cast<T>(Resolve(typeid(T), onlyExisting));
    }

    bool IsEmpty() const { return m_Singletons.empty() && m_Transients.empty(); }
    /// Drops all but the multi-scene singletons that have been made.
    void Reset();
    void HandleNewSceneLoaded();

private:
    struct Service {
        std::shared_ptr<void> object; // as the requested type
        IMultiSceneSingleton* multiScene = nullptr;
        std::optional<Ref<Component>> component;

        bool IsGone() const { return component && !*component; }
    };
    using Maker = Service (*)();

    template <class T> static Service Describe(std::shared_ptr<T> instance) {
        Service service{instance};
        if constexpr (std::is_polymorphic_v<T>) {
            service.multiScene = dynamic_cast<IMultiSceneSingleton*>(instance.get());
            if (auto* component = dynamic_cast<Component*>(instance.get()))
                service.component = component;
        }
        return service;
    }

    template <class T, class Concrete> static Service Make() {
        if constexpr (std::derived_from<Concrete, Component>) {
            T& component = Object::Create(TypeName(typeid(T)) + " (singleton)").Add<Concrete>();
            return Describe(std::shared_ptr<T>(std::shared_ptr<void>(), &component));
        } else {
            return Describe<T>(std::make_shared<Concrete>());
        }
    }

    std::shared_ptr<void> Resolve(std::type_index type, bool onlyExisting);

    OrderedMap<std::type_index, Maker> m_Singletons;
    OrderedMap<std::type_index, Maker> m_Transients;
    OrderedMap<std::type_index, Service> m_SingletonInstances;
};

} // namespace tb

/*
 * Resolves services by type, making singletons when first asked for and transients on each
 * request, and carries multi-scene singletons over a reset. A type registered as both resolves as
 * a singleton.
 */
#include "foundation/messaging/ServiceFactory.h"

#include "platform/core/RunLocal.h"

namespace tb {

ServiceFactory& ServiceFactory::Instance() { return RunLocal<ServiceFactory>(); }

std::shared_ptr<void> ServiceFactory::Resolve(std::type_index type, bool onlyExisting) {
    if (!m_Singletons.Contains(type))
        return m_Transients.Contains(type) ? m_Transients.At(type)().object : nullptr;
    if (const Service* cached = m_SingletonInstances.Find(type); cached && !cached->IsGone())
        return cached->object;
    const Maker make = m_Singletons.At(type);
    // A singleton registered as a ready instance has no maker, so once its component is destroyed
    // the result is null.
    if (onlyExisting || !make)
        return nullptr;

    const Service service = make();
    // Stored before the scene hook runs, so that a request made from inside it finds this
    // instance.
    m_SingletonInstances[type] = service;
    if (service.multiScene)
        std::ignore = service.multiScene->HandleNewSceneLoaded();
    return service.object;
}

void ServiceFactory::Reset() {
    m_Transients.clear();
    for (const std::type_index type : m_Singletons.Keys()) {
        const Service* cached = m_SingletonInstances.Find(type);
        if (cached && cached->multiScene)
            continue;
        m_Singletons.Remove(type);
        m_SingletonInstances.Remove(type);
    }
}

void ServiceFactory::HandleNewSceneLoaded() {
    // The loop walks a copy, as a started routine may resolve or register services. Only living
    // components are notified, since they run the routine; the raw `multiScene` pointer must not
    // be used after its component is gone.
    for (const auto services = m_SingletonInstances; const auto& [type, service] : services) {
        if (service.multiScene && service.component && *service.component)
            (*service.component)->StartRoutine(service.multiScene->HandleNewSceneLoaded());
    }
}

} // namespace tb

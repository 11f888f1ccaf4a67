#pragma once

#include "foundation/framework/Config.h"
#include "platform/services/Services.h"
#include "services/online/RemoteConfigReader.h"

namespace tb {

/// The game's one reader of remote configuration.
class RemoteConfigController : public RemoteConfigReader<RemoteConfigController> {
public:
    /// The fetch has been handled, well or badly. It stays false when the activation fails.
    static bool isFetchDone() { return Current().isFetchDone; }

    /// Reads the custom data of one item of the backend's configuration store.
    template <class T>
    static void GetStoreConfig(const std::string& catalogueVersion, std::size_t position,
                               std::function<void(T)> onSuccess, std::function<void(const std::string&)> onError) {
        Services::Backend().GetStoreItems(catalogueVersion, Config::StoreIDPlayFab).Then([=](const auto& items) {
            if (!items.Succeeded())
                return onError(items.Error());
            if (position >= items.Result().size())
                return onError("The store has no such item");
            if (std::optional<T> record = Record<T>(catalogueVersion, items.Result()[position]))
                onSuccess(std::move(*record));
        });
    }
};

} // namespace tb

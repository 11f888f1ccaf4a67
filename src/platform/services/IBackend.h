#pragma once

#include "platform/streams/Task.h"

namespace tb {

/// The backend-service SDK.
class IBackend {
public:
    virtual ~IBackend() = default;

    /// The custom-data text of each item of a store.
    virtual Task<std::vector<std::string>> GetStoreItems(const std::string& catalogueVersion,
                                                         const std::string& store) = 0;
};

} // namespace tb

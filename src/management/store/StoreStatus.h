#pragma once

#include "platform/scene/SceneSingleton.h"

namespace tb {

/// Whether the store is open. Opening it starts the day; every new day closes it again.
class StoreStatus final : public SceneSingleton<StoreStatus> {
public:
    Signal<bool> onStoreStatusChaned;

    bool IsOpen() const;
    /// Closing stops neither the clock nor the customers: they turn back at the door.
    void SetIsOpen(bool open);

private:
    void Start() override;
    void NewDayStarted();
};

} // namespace tb

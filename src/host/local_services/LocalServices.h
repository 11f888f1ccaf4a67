#pragma once

#include "platform/services/IServiceScreens.h"
#include "platform/services/Services.h"

namespace tb {

/// Working stand-ins for every vendor's SDK: placeholder ads, a consent dialog, remote values from a file or an
/// address, and events written to "events.jsonl" in the data folder. They follow `Services::Settings()`.
ServiceProviders MakeLocalServices(std::shared_ptr<IServiceScreens> screens);

} // namespace tb

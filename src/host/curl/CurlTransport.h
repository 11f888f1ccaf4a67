/*
 * Offers one factory for a web transport that several owners may share.
 */
#pragma once

#include "platform/web/IWebTransport.h"

#include <memory>

namespace tb {

std::shared_ptr<IWebTransport> MakeCurlTransport();

} // namespace tb

#pragma once

#include <string>

namespace tb {

/// The social-network SDK.
class ISocialNetwork {
public:
    virtual ~ISocialNetwork() = default;

    virtual void LogPurchase(double amount, const std::string& currency) = 0;
};

} // namespace tb

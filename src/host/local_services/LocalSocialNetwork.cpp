/*
 * Records purchases as "social" events in the EventLog that the other local providers also write
 * to, with the amount kept as a number beside its currency, and sends nothing to a network itself.
 */
#include "host/local_services/LocalProviders.h"

#include <nlohmann/json.hpp>

namespace tb {
namespace {

class LocalSocialNetwork final : public ISocialNetwork {
public:
    explicit LocalSocialNetwork(std::shared_ptr<EventLog> events) : m_Events(std::move(events)) {}

    void LogPurchase(double amount, const std::string& currency) override {
        m_Events->Write("social", "purchase", {{"amount", amount}, {"currency", currency}});
    }

private:
    std::shared_ptr<EventLog> m_Events;
};

} // namespace

std::shared_ptr<ISocialNetwork> MakeLocalSocialNetwork(std::shared_ptr<EventLog> events) {
    return std::make_shared<LocalSocialNetwork>(std::move(events));
}

} // namespace tb

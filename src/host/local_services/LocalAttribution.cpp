/*
 * Answers attribution calls locally: starts, tokens and ad revenue go to the shared event log, and
 * the listener gets a scripted result. Initialize has to come before Start, which uses the app id
 * and the listener stored there.
 */
#include "host/local_services/LocalProviders.h"
#include "host/local_services/Script.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

namespace tb {
namespace {

// Neither the developer key nor the uninstall token is written down.
class LocalAttribution final : public IAttribution {
public:
    explicit LocalAttribution(std::shared_ptr<EventLog> events) : m_Events(std::move(events)) {}

    void SetDebug(bool debug) override { m_Debug = debug; }

    void Initialize(const std::string&, const std::string& appId, Ref<IConversionListener> listener) override {
        m_AppId = appId;
        m_Listener = listener;
    }

    void Start() override {
        m_Events->Write(kService, "start", {{"app_id", m_AppId}});
        // The listener is tested when the answer comes, not when it is asked for. The callback
        // holds a bare this, so the object has to live until then.
        Script::Answer(ServiceStep::ConversionData, [this](bool works) {
            if (m_Listener && works)
                m_Listener->onConversionDataSuccess(R"({"status":"Organic"})");
            else if (m_Listener)
                m_Listener->onConversionDataFail(Script::kFailure);
        });
    }

    void Log(const std::string& tag, const std::string& text) override {
        // The tb:: is needed, since the method Log hides the logger's name here.
        if (m_Debug)
            tb::Log::Info("Local attribution: {} {}", tag, text);
    }

    void UpdateUninstallToken(const std::string& token) override {
        // The length still shows that a token came and whether it was empty.
        m_Events->Write(kService, "uninstall_token", {{"length", token.size()}});
    }

    void LogAdRevenue(const std::string& network, MediationKind kind, double value, const std::string& currency,
                      const Extras& extras) override {
        nlohmann::ordered_json parameters{
            {"network", network}, {"mediation", int(kind)}, {"value", value}, {"currency", currency}};
        // An extra whose key matches one of the four above, such as "value", replaces it.
        for (const auto& [key, text] : extras)
            parameters[key] = text;
        m_Events->Write(kService, "ad_revenue", parameters);
    }

private:
    static constexpr const char* kService = "attribution";

    std::shared_ptr<EventLog> m_Events;
    std::string m_AppId;
    Ref<IConversionListener> m_Listener;
    bool m_Debug = false;
};

} // namespace

std::shared_ptr<IAttribution> MakeLocalAttribution(std::shared_ptr<EventLog> events) {
    return std::make_shared<LocalAttribution>(std::move(events));
}

} // namespace tb

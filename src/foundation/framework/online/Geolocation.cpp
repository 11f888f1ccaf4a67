/*
 * Asks the geolocation service about the device's address and hands the raw JSON to a callback.
 * GetCountryByIP uses this to store a flag address: StoreFlag reads the country and fills it into
 * the configured template. Its failures all end in ReportFailure, which only logs.
 */
#include "foundation/framework/online/Geolocation.h"

#include "foundation/framework/UseProfile.h"
#include "platform/core/Log.h"
#include "platform/reflection/JsonRecord.h"
#include "platform/services/Services.h"
#include "platform/web/Url.h"
#include "platform/web/WebSystem.h"

namespace tb {
namespace {

void ReportFailure(const std::string& error) { Log::Error("The country was not found: {}", error); }

void StoreFlag(const std::string& json) {
    Log::Info("================ json {}", json);
    try {
        const std::string country = JsonRecord::FromText<IpInfo>(json).country;
        if (country.empty())
            return ReportFailure("the answer names none");
        UseProfile::SetFlagLink(Url::Fill(Config::FLAG_API(), country));
    } catch (const std::exception& error) {
        ReportFailure(error.what());
    }
}

} // namespace

void AskGeolocation(std::function<void(const std::string&)> onAnswer,
                    std::function<void(const std::string&)> onFailure) {
    const std::string& host = Services::Settings().geolocationHost;
    // Without a host, onFailure runs before this function returns; otherwise a callback runs once
    // the request has finished.
    if (host.empty())
        return onFailure("the settings name no geolocation host");
    // The callbacks are captured by copy, because the references to the parameters end with this
    // call while the request may still be running.
    WebSystem::Instance().Get({.url = host + "/json/"}).Then([=](const Task<WebResponse>& request) {
        const WebResponse& response = request.Result();
        response.ok ? onAnswer(response.body) : onFailure(response.error);
    });
}

std::string Config::FLAG_API() { return Services::Settings().flagUrl; }

void Helper::GetCountryByIP() { AskGeolocation(StoreFlag, ReportFailure); }

} // namespace tb

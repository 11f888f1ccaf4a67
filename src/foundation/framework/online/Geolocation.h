#pragma once

#include "platform/reflection/Fields.h"

#include <functional>
#include <string>

namespace tb {

struct IpLocation {
    std::string _as, city, country, countryCode, isp;
    float lat = 0, lon = 0;
    std::string org, query, region, regionName, status, timezone, zip;
    TB_FIELDS(_as, city, country, countryCode, isp, lat, lon, org, query, region, regionName, status, timezone, zip)
};

struct IpInfo {
    std::string country; // two letters
    TB_FIELDS(country)
};

/// Hands over the geolocation service's JSON, or says why there is none.
void AskGeolocation(std::function<void(const std::string&)> onAnswer,
                    std::function<void(const std::string&)> onFailure);

namespace Config {
/// The address of a flag picture, with "{0}" for the country.
std::string FLAG_API();
} // namespace Config

namespace Helper {
/// Stores the address of the country's flag in the profile. A failure is logged and changes nothing.
void GetCountryByIP();
} // namespace Helper

} // namespace tb

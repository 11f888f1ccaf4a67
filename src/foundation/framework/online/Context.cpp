/*
 * Keeps the player's profile and country for the run and stores the country's text in the
 * preferences. A geolocation answer passes through StoreCountry, which updates both the preference
 * and the run's value; CountryCode later reads the run's value first and falls back on the
 * preference.
 */
#include "foundation/framework/online/Context.h"

#include "foundation/framework/online/Geolocation.h"
#include "foundation/preferences/VPlayerPrefs.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Parse.h"
#include "platform/native/NativeBridge.h"
#include "platform/reflection/JsonRecord.h"

namespace tb::Context {
namespace {

constexpr const char* kCountryKey = "country_code";

struct Known {
    std::shared_ptr<ProfileModel> profile;
    tb::CountryCode countryCode = tb::CountryCode::NONE;
};

// The name is checked before anything is written, so an unknown country or unreadable JSON is
// logged and leaves the preference and the run's value as they were.
void StoreCountry(const std::string& json) {
    try {
        const std::string name = JsonRecord::FromText<IpLocation>(json).countryCode;
        const std::optional<tb::CountryCode> code = CountryNamed(name);
        if (!code)
            throw std::invalid_argument("Requested value '" + name + "' was not found.");
        SetCountry_Code(name);
        RunLocal<Known>().countryCode = *code;
    } catch (const std::exception& error) {
        Log::Error("Ex{}", error.what());
    }
}

} // namespace

std::shared_ptr<ProfileModel> CurrentUserPlayfabProfile() {
    const std::shared_ptr<ProfileModel>& profile = RunLocal<Known>().profile;
    // The empty record is not stored, so changes made to it are lost. Callers such as VServices
    // dereference the result without a null check.
    return profile ? profile : std::make_shared<ProfileModel>();
}

void SetCurrentUserPlayfabProfile(std::shared_ptr<ProfileModel> profile) {
    RunLocal<Known>().profile = std::move(profile);
}

std::string Country_Code() { return VPlayerPrefs::GetString(kCountryKey); }
void SetCountry_Code(const std::string& code) { VPlayerPrefs::SetString(kCountryKey, code); }

tb::CountryCode CountryCode() {
    tb::CountryCode& known = RunLocal<Known>().countryCode;
    if (const std::string stored = Country_Code(); known == tb::CountryCode::NONE && !stored.empty()) {
        const std::optional<tb::CountryCode> named = CountryNamed(stored);
        // A text that names no country is read as a number, so "12" gives the code with value 12.
        known = named ? *named : tb::CountryCode(ParseOrThrow<int>(stored));
    }
    return known;
}

void InitOnConnectInterner() {
    // A failed lookup is dropped silently and the country stays as it was.
    AskGeolocation(StoreCountry, [](const std::string&) {});
}

void ExitGame() { Application::Current().quitRequested = true; }

int GetSDKLevel() { return NativeBridge::Current().GetStaticInt("android.os.Build$VERSION", "SDK_INT").value_or(0); }

} // namespace tb::Context

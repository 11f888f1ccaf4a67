/*
 * Starts the SDK and gives its bridge named access to game values. StartSdkLayer declares the
 * SDK's entries and the game's properties before the first phase runs, so that both are in place
 * from then on. The last phase waits in a listener for the first loaded scene. The phases go
 * through RunPhase, so an ordinary exception in one does not keep the next from running.
 */
#include "services/SdkStartUp.h"

#include "foundation/framework/UseProfile.h"
#include "foundation/framework/online/Context.h"
#include "foundation/framework/online/VUtils.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/RunLocal.h"
#include "platform/reflection/NameRegistry.h"
#include "platform/scene/Scenes.h"
#include "services/ads/segments/AdsSegmentData.h"
#include "services/sdk/startup/Initialize_RuntimeCode.h"
#include "services/sdk/startup/StartUpEntries.h"

namespace tb {
namespace {

using Value = NamedProperty::Value;

auto& PropertiesOf(const char* type) { return NameRegistry::Declare("Tillbrook", type).properties; }

void RunPhase(const char* name, void (*phase)()) {
    try {
        phase();
    } catch (const FatalError&) {
        // Caught ahead of std::exception, so a fatal error goes on to the caller instead of ending
        // as a log line.
        throw;
    } catch (const std::exception& error) {
        Log::Error("The SDK's start-up phase {} stopped: {}", name, error.what());
    }
}

struct FirstSceneListener final : Referable {
    void OnLoaded() {
        // Disconnecting first keeps the phase to one run: later scene loads no longer reach this
        // listener.
        Scenes::OnLoaded().Disconnect(this);
        RunPhase("AfterSceneLoad", VeltroSDK::Initialize_RuntimeCode::AfterSceneLoad);
    }
};

} // namespace

void DeclareGameProperties() {
    PropertiesOf("Context")["Country_Code"] = {
        Context::Country_Code, [](const Value& code) { Context::SetCountry_Code(std::get<std::string>(code)); }};
    PropertiesOf("VUtils")["deviceId"] = {[] { return VUtils::deviceId().value_or(""); }};

    auto& profile = PropertiesOf("UseProfile");
    // std::get throws unless the value holds exactly an int. Entries given no second function,
    // such as _CurrentLevelMode, have a getter only.
    profile["CurrentLevel"] = {UseProfile::CurrentLevel,
                               [](const Value& level) { UseProfile::SetCurrentLevel(std::get<int>(level)); }};
    profile["_CurrentLevelMode"] = {UseProfile::_CurrentLevelMode};
    profile["GDPRContentValue"] = {UseProfile::GDPRContentValue,
                                   [](const Value& given) { UseProfile::SetGDPRContentValue(std::get<bool>(given)); }};

    auto& interstitials = PropertiesOf("AdsSegmentData.InterstitialsAds");
    interstitials["_minimumLevel"] = {AdsSegmentData::InterstitialsAds::_minimumLevel};
    interstitials["_miniumInterval"] = {AdsSegmentData::InterstitialsAds::_miniumInterval};
}

void StartSdkLayer() {
    VeltroSDK::DeclareStartUpEntries();
    DeclareGameProperties();
    RunPhase("AfterAssembliesLoaded", VeltroSDK::Initialize_RuntimeCode::AfterAssembliesLoaded);
    RunPhase("BeforeSceneLoad", VeltroSDK::Initialize_RuntimeCode::BeforeSceneLoad);
    Scenes::OnLoaded().Connect(&RunLocal<FirstSceneListener>(), &FirstSceneListener::OnLoaded);
}

} // namespace tb

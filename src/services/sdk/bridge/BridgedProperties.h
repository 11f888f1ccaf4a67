/*
 * Gives typed access to the game's values that the SDK needs. Each struct passes itself and a
 * value type to BridgedProperty, which combines the struct's key with the lookup in
 * RequirePropertyAttribute. Value and SetValue are static, so callers need no object, but
 * Initializer_RequireProperty must have filled the bridge first.
 */
#pragma once

#include "services/sdk/bridge/CountryCode.h"
#include "services/sdk/bridge/RequirePropertyAttribute.h"

namespace tb::VeltroSDK {

/// A value of the game that the SDK needs. `Kind` gives its `RequirePropertyKey`.
template <class Kind, class T> class BridgedProperty : public RequirePropertyAttribute {
public:
    // Kind is still incomplete while this base class is being instantiated. Its key can be used
    // here because a member function's body is instantiated only when needed.
    BridgedProperty() : RequirePropertyAttribute(Kind::RequirePropertyKey, kType) {}

    // T must be the very type the property holds: reading an int property as float throws instead
    // of converting.
    static T Value() { return Get<T>(Kind::RequirePropertyKey); }
    static void SetValue(const T& value) { Set(Kind::RequirePropertyKey, value); }

private:
    // Types other than int, bool and float fall through to String, so supporting another type
    // needs a branch here as well as a new ValueType.
    static constexpr ValueType kType = std::same_as<T, int>     ? ValueType::Int
                                       : std::same_as<T, bool>  ? ValueType::Bool
                                       : std::same_as<T, float> ? ValueType::Float
                                                                : ValueType::String;
};

struct CountryAttribute : BridgedProperty<CountryAttribute, std::string> {
    // This must equal a name in the bridge's data file, since the map is searched by it.
    static constexpr const char* RequirePropertyKey = "Country";

    // The return type is qualified because this method's name hides the enum's inside the struct.
    static VeltroSDK::CountryCode CountryCode() { return ParseCountryCode(Value()); }
};

struct CurrentLevelAttribute : BridgedProperty<CurrentLevelAttribute, int> {
    static constexpr const char* RequirePropertyKey = "CurrentLevel";
};

struct CurrentLevelModeAttribute : BridgedProperty<CurrentLevelModeAttribute, std::string> {
    static constexpr const char* RequirePropertyKey = "CurrentLevelMode";
};

struct DeviceIdAttribute : BridgedProperty<DeviceIdAttribute, std::string> {
    static constexpr const char* RequirePropertyKey = "DeviceId";
};

/// Seconds.
struct InterstitialCooldownAttribute : BridgedProperty<InterstitialCooldownAttribute, int> {
    static constexpr const char* RequirePropertyKey = "InterstitialCooldown";
};

struct GdprValueAttribute : BridgedProperty<GdprValueAttribute, bool> {
    static constexpr const char* RequirePropertyKey = "GdprValue";
};

struct MinimumLevelShowInterstitialAttribute : BridgedProperty<MinimumLevelShowInterstitialAttribute, int> {
    static constexpr const char* RequirePropertyKey = "MinimumLevelShowInterstitial";
};

} // namespace tb::VeltroSDK

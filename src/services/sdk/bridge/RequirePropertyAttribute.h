#pragma once

#include "platform/reflection/Fields.h"
#include "platform/reflection/NameRegistry.h"

#include <typeinfo>

namespace tb::VeltroSDK {

/// Names the game's property behind one bridge name.
struct RequirePropertyInfo {
    static constexpr const char* FileName = "RequirePropertyInitiliazer.inz";

    std::string AssemblyName;
    std::string TypeName;
    std::string PropertyName;

    TB_FIELDS(AssemblyName, TypeName, PropertyName)

    /// Throws when there is no such property.
    NamedProperty Initialize() const;
};

class RequirePropertyException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Lets the SDK read and write the game's values without knowing the game's code. Every access reaches the game's
/// property afresh, and throws on an unknown name, another type or a missing setter.
class RequirePropertyAttribute {
public:
    enum class ValueType { None, Int, String, Bool, Float };
    using Infos = OrderedMap<std::string, RequirePropertyInfo>;

    RequirePropertyAttribute(std::string name, ValueType type) : Name(std::move(name)), valueType(type) {}

    std::string Name;
    ValueType valueType;

    bool ValidatorType(const std::type_info& type) const;

    static void Initialize(const Infos& infos);
    static OrderedMap<std::string, NamedProperty>& PropertyInfos();

    static int GetIntValue(const std::string& name) { return Get<int>(name); }
    static std::string GetStringValue(const std::string& name) { return Get<std::string>(name); }
    static bool GetBoolValue(const std::string& name) { return Get<bool>(name); }
    static float GetFloatValue(const std::string& name) { return Get<float>(name); }
    static void SetIntValue(const std::string& name, int value) { Set(name, value); }
    static void SetStringValue(const std::string& name, const std::string& value) { Set(name, value); }
    static void SetBoolValue(const std::string& name, bool value) { Set(name, value); }
    static void SetFloatValue(const std::string& name, float value) { Set(name, value); }

protected:
    template <class T> static T Get(const std::string& name) { return std::get<T>(PropertyInfos().At(name).get()); }
    static void Set(const std::string& name, const NamedProperty::Value& value) { PropertyInfos().At(name).set(value); }
};

namespace Initializer_RequireProperty {
/// Fills the bridge from its data file.
void Initializer();
} // namespace Initializer_RequireProperty

} // namespace tb::VeltroSDK

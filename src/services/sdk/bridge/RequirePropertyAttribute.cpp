/*
 * Builds and serves the table that links bridge names to properties of the game. Initializer reads
 * the data file and parses it into infos, and each info is resolved through NameRegistry into a
 * property that the typed getters and setters then use. Declarations must therefore be in the
 * registry before this runs.
 */
#include "services/sdk/bridge/RequirePropertyAttribute.h"

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/RunLocal.h"
#include "services/sdk/startup/StreamingAssetUtils.h"
#include "services/sdk/utils/JsonUtils.h"

namespace tb::VeltroSDK {
namespace {

struct AsText {
    std::string operator()(const std::string& text) const { return text; }
    // Handles the variant's non-string values, while the overload above takes strings as they are.
    std::string operator()(auto number) const { return ToText(number); }
};

} // namespace

NamedProperty RequirePropertyInfo::Initialize() const {
    const NamedProperty* property = NameRegistry::Find(AssemblyName, TypeName).properties.Find(PropertyName);
    if (!property)
        throw std::runtime_error("Property " + PropertyName + " not found in type " + TypeName);
    // Logging the value calls the getter, so the game's property is already read once during
    // start-up.
    Log::Info("Require Property Initialized: {}.{}| {}", TypeName, PropertyName, std::visit(AsText(), property->get()));
    return *property;
}

bool RequirePropertyAttribute::ValidatorType(const std::type_info& type) const {
    switch (valueType) {
    case ValueType::Int: return type == typeid(int);
    case ValueType::String: return type == typeid(std::string);
    case ValueType::Bool: return type == typeid(bool);
    case ValueType::Float: return type == typeid(float);
    case ValueType::None: break;
    }
    // Reached for None, which matches no type.
    return false;
}

OrderedMap<std::string, NamedProperty>& RequirePropertyAttribute::PropertyInfos() {
    return RunLocal<OrderedMap<std::string, NamedProperty>>();
}

void RequirePropertyAttribute::Initialize(const Infos& infos) {
    // Names from an earlier load are dropped. If an entry throws below, those resolved before it
    // stay in the table.
    PropertyInfos().clear();
    for (const auto& [name, info] : infos)
        PropertyInfos()[name] = info.Initialize();
    Log::Info("Init Require Property\n{}", JsonUtils::ToJson(infos, true));
}

void Initializer_RequireProperty::Initializer() {
    const std::string text = StreamingAssetUtils::ReadAllText(RequirePropertyInfo::FileName, false);
    RequirePropertyAttribute::Initialize(JsonUtils::FromJson<RequirePropertyAttribute::Infos>(text));
}

} // namespace tb::VeltroSDK

#pragma once

#include "platform/core/OrderedMap.h"

#include <functional>
#include <string>
#include <variant>

namespace tb {

/// A static property that a data file can name.
struct NamedProperty {
    using Value = std::variant<int, std::string, bool, float>;

    std::function<Value()> get;
    std::function<void(const Value&)> set = {}; // empty when it is read only
};

struct NamedType {
    OrderedMap<std::string, std::function<void()>> methods;
    OrderedMap<std::string, NamedProperty> properties;
};

/// The static operations and properties that data files reach by module, type and name.
namespace NameRegistry {

/// Made on first use. The reference lasts for the run.
NamedType& Declare(const std::string& module, const std::string& type);
/// Throws when there is no such module or type.
const NamedType& Find(const std::string& module, const std::string& type);

} // namespace NameRegistry
} // namespace tb

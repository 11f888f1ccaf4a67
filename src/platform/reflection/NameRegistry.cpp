/*
 * Keeps named types under a module name and a type name. Declare creates whatever is missing, and
 * a repeated call returns the same entry; Find creates nothing and throws for an unknown module or
 * type.
 */
#include "platform/reflection/NameRegistry.h"

#include "platform/core/RunLocal.h"

#include <map>

namespace tb::NameRegistry {
namespace {

struct Modules {
    std::map<std::string, std::map<std::string, NamedType>> types;
};

} // namespace

NamedType& Declare(const std::string& module, const std::string& type) {
    // std::map does not move its elements, so this reference stays valid while further types are
    // declared.
    return RunLocal<Modules>().types[module][type];
}

const NamedType& Find(const std::string& module, const std::string& type) {
    const auto& modules = RunLocal<Modules>().types;
    if (!modules.contains(module))
        throw std::runtime_error("Module " + module + " not found");
    if (!modules.at(module).contains(type))
        throw std::runtime_error("Type " + type + " not found in module " + module);
    return modules.at(module).at(type);
}

} // namespace tb::NameRegistry

/*
 * Demangles a type's name, or keeps the raw one when that fails.
 */
#include "platform/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace tb {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, so the buffer must go back through free.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    return name.starts_with("tb::") ? name.substr(4) : name;
}

} // namespace tb

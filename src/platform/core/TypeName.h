#pragma once

#include <string>
#include <typeinfo>

namespace tb {

/// As written in the source, without "tb::".
std::string TypeName(const std::type_info& type);

} // namespace tb

#pragma once

#include "services/sdk/bridge/IsoCountries.h"

#include <string_view>

namespace tb::VeltroSDK {

#define TB_MEMBER(code, name) code,
enum class CountryCode { GLOBAL, TB_ISO_COUNTRIES(TB_MEMBER) };
#undef TB_MEMBER

/// In any letter case; `GLOBAL` when the text names no member.
CountryCode ParseCountryCode(std::string_view text);
/// The English short name.
std::string_view Description(CountryCode country);

} // namespace tb::VeltroSDK

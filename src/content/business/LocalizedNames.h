#pragma once

namespace tb {

void BuildLocalizedNames();

} // namespace tb

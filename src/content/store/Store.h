#pragma once

namespace tb {

/// The root "Store": the building with its sections and lamps. The section managers come with it.
void BuildStore();

} // namespace tb

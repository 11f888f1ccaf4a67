#pragma once

#include "foundation/save/SaveContainers.h"

#include <nlohmann/json_fwd.hpp>

/// The containers as the JSON of docs/save-format.md, and back. Neither way touches a file or the scene.
namespace tb::SaveFormat {

/// Leaves out each list of placed pieces that the store does not have yet (`HasList`).
nlohmann::ordered_json Write(const SaveContainers& containers);

/// Reads into the existing containers. What is missing keeps its value; what is damaged is logged and then keeps its
/// value, is clamped or is left out of its list. Afterwards no record is null and every number is finite. Whether ids
/// and counts agree with the catalogue is for the owner of each record to check.
void Read(const nlohmann::ordered_json& save, SaveContainers& containers);

} // namespace tb::SaveFormat

/*
 * Defines the records that describe a device and carry keyed data or events as JSON. TB_FIELDS
 * names the members that reflection sees, so a new member must be listed there too.
 */
#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/reflection/Fields.h"

#include <nlohmann/json.hpp>

namespace tb {

struct VDeviceInfo {
    std::string DeviceId;
    int AppVersion = 0;
    std::string OS, DeviceModel;
    int Platform = 0;
    std::string AttributionId, AdvertisingId, PushToken;
};

struct DataField {
    std::string Key;
    nlohmann::ordered_json Val;

    TB_FIELDS(Key, Val)
};

struct EventStreamData {
    std::string Event_Name;
    OrderedMap<std::string, nlohmann::ordered_json> Data;

    TB_FIELDS(Event_Name, Data)
};

} // namespace tb

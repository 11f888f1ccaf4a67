/*
 * Defines the requests a client can send, each a MessageRequest whose constructor fixes the wire
 * name and leaves the payload to the caller. Giving only a name keeps the route "msg" and logging
 * on, the defaults of MessageAttribute; BuyEnergyRequest alone sets another route.
 */
#pragma once

#include "services/framework/backend/DataRecords.h"
#include "services/framework/backend/MessageBase.h"

namespace tb {

struct MobileLoginRequest : MessageRequest {
    MobileLoginRequest() : MessageRequest({"MOBILE_LOGIN_REQUEST"}) {}

    std::string DeviceId, OS, DeviceModel, AttributionId, AdvertisingId, AccessToken, PackageName;
    int AppVersion = 0, Platform = 0, DataVersion = 0;
    bool FirstOpen = false;
};

struct FBLinkRequest : MessageRequest {
    FBLinkRequest() : MessageRequest({"FB_LINK_REQUEST_V2"}) {}

    std::string AccessToken, DeviceId, OS, DeviceModel, Signature;
    int Platform = 0, DataVersion = 0;
};

struct GoogleLoginRequest : MessageRequest {
    GoogleLoginRequest() : MessageRequest({"GOOGLE_LOGIN_REQUEST"}) {}

    std::string GoogleId, DisplayName, AvatarUrl;
    int DataVersion = 0;
};

struct GameCenterLoginRequest : MessageRequest {
    GameCenterLoginRequest() : MessageRequest({"GAMECENTER_LOGIN_REQUEST"}) {}

    std::string GameCenterId, DisplayName;
    int DataVersion = 0;
};

struct AppleLoginRequest : MessageRequest {
    AppleLoginRequest() : MessageRequest({"APPLE_LOGIN_REQUEST"}) {}

    std::string AppleId, DisplayName;
};

struct DeviceDataRequest : MessageRequest {
    DeviceDataRequest() : MessageRequest({"DEVICE_UPLOAD_REQUEST"}) {}

    int DataVersion = 0;
    // Each entry is filed under a map key, while its DataField holds a Key of its own.
    OrderedMap<std::string, DataField> Data;
};

struct SetNameRequest : MessageRequest {
    SetNameRequest() : MessageRequest({"SET_NAME"}) {}

    std::string DisplayName;
};

struct ConversionRequest : MessageRequest {
    ConversionRequest() : MessageRequest({"CONVERSION_REQUEST"}) {}

    std::string Af_status, Media_source, Campaign;
    int Cost_cents_USD = 0;
};

struct LogDongbo : MessageRequest {
    LogDongbo() : MessageRequest({"LOG_DONG_BO"}) {}

    std::string Reason, Action, Note;
};

enum class AggregateType { ADDED = 1, OVERRIDE = 2 };

struct UpdateCloudDataRequest : MessageRequest {
    // Gives an empty key, an any without a value and an update type of 0, which matches neither
    // enumerator because they start at 1.
    UpdateCloudDataRequest() : UpdateCloudDataRequest({}, {}, {}) {}
    // The text is kept in the any as a std::string and must be read back as that type.
    UpdateCloudDataRequest(std::string key, std::string value)
        : UpdateCloudDataRequest(std::move(key), std::move(value), AggregateType::OVERRIDE) {}
    // Takes a value of another type or an update that adds: ("coins", 5, AggregateType::ADDED)
    // keeps an int 5.
    UpdateCloudDataRequest(std::string key, std::any value, AggregateType updateType)
        : MessageRequest({"UPDATE_CLOUD_DATA_REQUEST"}), Key(std::move(key)), Value(std::move(value)),
          UpdateType(updateType) {}

    std::string Key;
    std::any Value;
    AggregateType UpdateType;
};

// Type tells how the energy is paid for: 0 with coins, 1 with a video, 2 with gems. The factories
// keep these numbers in one place, and a default request equals the coin one.
struct BuyEnergyRequest : MessageRequest {
    explicit BuyEnergyRequest(int type = 0) : MessageRequest({"BUY", "energy"}), Type(type) {}

    static BuyEnergyRequest CreateBuyByCoinRequest() { return BuyEnergyRequest(0); }
    static BuyEnergyRequest CreateBuyByVideoRequest() { return BuyEnergyRequest(1); }
    static BuyEnergyRequest CreateBuyByGemRequest() { return BuyEnergyRequest(2); }

    int Type;
};

} // namespace tb

/*
 * Defines the answers a client can receive, each a MessageResponse with its own payload. Status
 * starts at 0, so IsSuccess is false until a response is filled with 1.
 */
#pragma once

#include "services/framework/ProfileModel.h"
#include "services/framework/backend/MessageBase.h"

namespace tb {

enum class LinkFBType { FirstLink, LinkNewDevice, ReLogin };

struct LinkResponse : MessageResponse {
    std::string PellarkId;
    LinkFBType LinkType = LinkFBType::FirstLink;
    std::string DisplayName, AvatarUrl, SocialId, GoogleId, GameCenterId, AppleId;
    ValueMap Data;
    bool UploadAll = false;
    int DataVersion = 0;
    std::vector<std::string> ListKey;
};

struct RemoteConfigResponse : MessageResponse {
    OrderedMap<std::string, std::string> Data;
};

struct AllKeyResponse : MessageResponse {
    std::vector<std::string> ListKey;
};

struct DataChangedResponse : MessageResponse {
    int DataVersion = 0;
    std::string Message;
    // These are two separate maps, so the same key can stand in both.
    ValueMap Data, DataProtected;
    std::vector<std::string> ListKey;
};

struct OnUserLogin : MessageResponse {
    bool FirstLoginToDay = false;
};

} // namespace tb

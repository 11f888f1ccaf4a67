#pragma once

#include "platform/core/OrderedMap.h"

#include <any>
#include <string>

namespace tb {

using ValueMap = OrderedMap<std::string, std::any>;

enum class UserRole { Player, Tester, Manager, Admin = 99 };

/// The player's online account. An id is empty while that kind of account is not linked.
struct ProfileModel {
    std::string CountryCode;
    std::string VId;
    std::string SocialId, FacebookId, GoogleId, GameCenterId, AppleId;
    bool Verified = false;
    int DataVersion = 0;
    std::string DisplayName;
    std::string AvatarUrl;
    bool NewlyCreated = false;
    bool UploadAll = false;
    tb::UserRole UserRole = tb::UserRole::Player;
    int Title = 0;
    ValueMap Data;
    std::vector<std::string> ListKey;
    ValueMap Settings;
};

} // namespace tb

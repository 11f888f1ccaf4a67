/*
 * Loads the player's avatar and country flag from the web and keeps them in GameServices, leaving
 * the old picture when a download yields none.
 */
#include "foundation/framework/UseProfile.h"
#include "foundation/framework/online/Context.h"
#include "foundation/messaging/EventDispatcher.h"
#include "platform/web/Url.h"
#include "services/online/GameServices.h"
#include "services/online/RemoteConfigController.h"

namespace tb {

void GameServices::LoadMyAvatar(const std::string& socialId) {
    const std::string& host = Services::Settings().pictureHost;
    // An id of 42 stores a link made of the host and /42/picture?type=large. If one of the three
    // conditions fails, the link stored earlier is used.
    if (RemoteConfigController::GetBoolConfig("load_avatar_by_id", true) && !socialId.empty() && !host.empty())
        UseProfile::SetAvatarLink(host + Url::Fill("/{0}/picture?type=large", socialId));
    if (UseProfile::AvatarLink().empty())
        return;
    Context::DownloadOrCache(UseProfile::AvatarLink(), true).Subscribe([this](const TexturePtr& picture) {
        if (!picture)
            return;
        MyAvatar.SetValue(picture);
        isLoadAvatarDone = true;
        // Posted last, so listeners find the avatar and isLoadAvatarDone already set.
        EventDispatcher::Instance()->PostEvent(EventID::LOAD_AVATAR_SUCCESS);
    });
}

void GameServices::LoadMyFlag() {
    const std::string pattern = RemoteConfigController::GetStringConfig("flag_url", Services::Settings().flagUrl);
    // A flag that has been loaded is not fetched again.
    if (myflag || !Url::IsHttp(pattern))
        return;
    Context::DownloadOrCache(Url::Fill(pattern, NameOf(Context::CountryCode())), false)
        .Subscribe([this](const TexturePtr& picture) {
            if (picture)
                myflag = picture;
        });
}

} // namespace tb

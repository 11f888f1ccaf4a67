#pragma once

#include "foundation/messaging/SingletonClass.h"
#include "foundation/startup/ApplicationStart.h"
#include "platform/services/IOnlineServices.h"
#include "platform/streams/Subject.h"
#include "services/framework/Pictures.h"

namespace tb {

/// Brings up the online services as soon as the device is online, or gives up for the run after a minute.
class GameServices final : public SingletonClass<GameServices>, public IService, public Referable {
public:
    /// Each change of reachability, and the first sample.
    Subject<bool> InternetSubject;
    /// True, once, when the first fetch has been handled.
    Subject<bool> FetchFirebaseSubject{Replay::Last};
    DependencyStatus dependencyStatus = DependencyStatus::Unavailable;

    void Init() override;
    static bool IntenetAvaiable();
    void InitializeFirebase();
    void OnTokenReceived(const std::string& token);

    // An older way to start, without the dependency check.
    void InitializeRemoteConfig();
    void FetchRemoteConfig();

    // The framework's profile pictures. A download that fails changes nothing.
    ReactiveProperty<TexturePtr> MyAvatar;
    TexturePtr myflag;
    bool isLoadAvatarDone = false;

    static TexturePtr defaultAvatar() { return Pictures::Load("avatar"); }
    static TexturePtr defaultFlag() { return Pictures::Load("flag"); }
    TexturePtr MyFlag() const { return myflag ? myflag : defaultFlag(); }
    void LoadMyAvatar(const std::string& socialId);
    void LoadMyFlag();

private:
    Stream<Unit> StartIfAvailable(DependencyStatus status);
};

} // namespace tb

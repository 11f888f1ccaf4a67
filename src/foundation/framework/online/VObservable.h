#pragma once

#include "foundation/messaging/SingletonClass.h"
#include "platform/streams/Subject.h"
#include "services/framework/ProfileModel.h"
#include "services/framework/backend/Responses.h"

namespace tb {

/// The channels on which the online layer announces what happens.
struct VObservable : SingletonClass<VObservable> {
    Subject<ProfileModel> VLoginObservable;
    Subject<Unit> VConfigReload{Replay::All};
    Subject<Unit> Disconnect;
    Subject<std::vector<std::any>> ServerData;
    ReactiveProperty<bool> LoginSuccess{false};
    Subject<tb::OnUserLogin> OnUserLogin;

    /// This game has no log-in to announce.
    static std::optional<Subject<Unit>> LoginSubject() { return std::nullopt; }

    /// One signal, as soon as `LoginSuccess` is true.
    Stream<Unit> LoginAndDataSuccessSubject() const {
        return LoginSuccess.Changes().Where(std::identity()).First().Select([](bool) { return Unit(); });
    }
};

} // namespace tb

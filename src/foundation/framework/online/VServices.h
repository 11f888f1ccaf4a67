#pragma once

#include "foundation/framework/online/Context.h"

/// Which kinds of account are linked to the player's online profile.
namespace tb::VServices {

inline bool IsFBLinked() { return !Context::CurrentUserPlayfabProfile()->FacebookId.empty(); }
inline bool IsGoogleLinked() { return !Context::CurrentUserPlayfabProfile()->GoogleId.empty(); }
inline bool IsGameCenterLinked() { return !Context::CurrentUserPlayfabProfile()->GameCenterId.empty(); }
inline bool IsAppleLinked() { return !Context::CurrentUserPlayfabProfile()->AppleId.empty(); }
inline bool IsVerified() { return IsFBLinked() || IsGoogleLinked() || IsGameCenterLinked() || IsAppleLinked(); }

/// This game has no log-in to run.
inline std::optional<Stream<Unit>> LoginSequence(bool /*showLoading*/) { return std::nullopt; }

} // namespace tb::VServices

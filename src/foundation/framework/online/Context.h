#pragma once

#include "foundation/framework/online/CountryCode.h"
#include "platform/drawing/Texture.h"
#include "platform/streams/Stream.h"
#include "services/framework/ProfileModel.h"

#include <filesystem>

/// The device and its player: country, online profile and downloaded pictures.
namespace tb::Context {

inline constexpr int MAX_LEVEL = 701;

/// A new, empty record while none is stored.
std::shared_ptr<ProfileModel> CurrentUserPlayfabProfile();
void SetCurrentUserPlayfabProfile(std::shared_ptr<ProfileModel> profile);

std::string Country_Code();
/// Does not save the store.
void SetCountry_Code(const std::string& code);
/// Once known, it stays for the run. Throws when the preference is no country.
tb::CountryCode CountryCode();
/// Looks the country up by the device's address.
void InitOnConnectInterner();

void ExitGame();
/// The phone's API level; 0 elsewhere.
int GetSDKLevel();

// These deliver at most one picture and then end. Only http(s) addresses and the cache's own files are fetched.
Stream<TexturePtr> DownloadOrCache(const std::string& url, bool isLoadAvatar = false);
Stream<TexturePtr> Download(const std::string& url);
/// The address of a fresh copy in the cache, else `url`. A stale copy is deleted. `cachePath` is left empty for an
/// address that gives no usable file name.
std::string getCachedWWW(const std::string& url, std::filesystem::path& cachePath, bool forceDownload = false);

} // namespace tb::Context

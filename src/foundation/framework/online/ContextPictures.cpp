/*
 * Turns a picture's address into a stream of at most one texture, going through a file cache in
 * the data folder. DownloadOrCache first settles the cases that need no cache, then asks
 * getCachedWWW whether to read the cached file or the network. Both sources go through Fetch,
 * which checks the address, decodes the body and drops failures. The cache file's name is computed
 * from the address, so no index is kept.
 */
#include "foundation/framework/Config.h"
#include "foundation/framework/online/Context.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/drawing/PictureDecoder.h"
#include "platform/storage/StorageSystem.h"
#include "platform/web/Url.h"
#include "platform/web/WebSystem.h"
#include "services/framework/Pictures.h"
#include "services/online/RemoteConfigController.h"

namespace tb::Context {
namespace {

using Path = std::filesystem::path;
using PictureStream = Stream<TexturePtr>;

// Base64's digits, less the two that are not letters or numbers.
constexpr std::string_view kNameDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kLongestFileName = 255;

IFileSystem& Files() { return StorageSystem::Instance().Files(); }
FileStamp Now() { return std::chrono::floor<FileStamp::duration>(Time::WallClock()); }

// Counts UTF-8 characters from the end. Continuation bytes (10xxxxxx) do not lower the count, so
// the cut never splits a character: for "aé" and a count of 1, both bytes of "é" are returned.
std::string_view LastCharacters(std::string_view text, int count) {
    std::size_t start = text.size();
    while (start > 0 && count > 0)
        count -= (text[--start] & 0xC0) != 0x80;
    return text.substr(start);
}

Path CachePathOf(std::string_view url) {
    const std::string_view tail = LastCharacters(url, 100);
    const auto byteAt = [&](std::size_t i) { return i < tail.size() ? static_cast<unsigned char>(tail[i]) : 0; };
    std::string name;
    for (std::size_t bit = 0; bit < tail.size() * 8; bit += 6) {
        // Takes six bits at a time from a 16-bit window, with zeros past the end. For "a" (0x61)
        // the digits are 24 and 16, which gives "YQ". Digits 62 and 63 have no letter and are left
        // out.
        const std::size_t digit = (byteAt(bit / 8) << 8 | byteAt(bit / 8 + 1)) >> (10 - bit % 8) & 63;
        if (digit < kNameDigits.size())
            name += kNameDigits[digit];
    }
    // Multi-byte characters can make the name too long: 191 bytes give up to 255 digits, 192 up to
    // 256. The empty path then means "do not cache".
    return name.empty() || name.size() > kLongestFileName ? Path() : Application::Current().dataFolder / name;
}

bool KeepIfFresh(const Path& file, bool forceDownload) {
    const std::vector<FileEntry> files = Files().List(file.parent_path());
    const auto cached = std::ranges::find(files, file.filename().string(), &FileEntry::name);
    if (cached == files.end())
        return false;
    const std::chrono::minutes limit(RemoteConfigController::GetIntConfig("download_cached_time", 2880));
    // The limit is inclusive: with the default of 2880 minutes, a file exactly 48 hours old is
    // kept. A forced download removes even a fresh file.
    if (!forceDownload && Now() - cached->stamp <= limit)
        return true;
    Files().Remove(file);
    return false;
}

bool MayFetch(const std::string& url) {
    const std::string name = url.substr(url.rfind('/') + 1);
    const bool isCacheName = !name.empty() && name.find_first_not_of(kNameDigits) == name.npos;
    // A file address passes only if it equals the one built from the data folder and a name made
    // of kNameDigits, which is the form CachePathOf produces.
    return Url::IsHttp(url) || (isCacheName && url == Url::OfFile(Application::Current().dataFolder / name));
}

// An empty path counts as success, so a picture that cannot be cached is still delivered. After a
// storage error the result is false, and DownloadOrCache then delivers nothing.
bool Cache(const Path& file, std::string_view bytes) {
    try {
        if (!file.empty())
            ReplaceFile(Files(), file, bytes, Now());
        return true;
    } catch (const StorageError& error) {
        Log::Warning("{}", error.what());
        return false;
    }
}

PictureStream Fetch(const std::string& url, std::function<TexturePtr(const std::string&)> read) {
    if (!MayFetch(url))
        return PictureStream::Empty();
    return Stream<WebResponse>::From(WebSystem::Instance().Get({.url = url}))
        .Select([read](const WebResponse& response) { return response.ok ? read(response.body) : nullptr; })
        .Where([](const TexturePtr& picture) { return picture != nullptr; });
}

PictureStream Deliver(TexturePtr picture) { return picture ? PictureStream::Return(picture) : PictureStream::Empty(); }

std::string OwnAvatarName(const std::string& url) {
    const std::string file = url.substr(url.rfind('/') + 1);
    // For a matching address that ends in "/12.png" the name is "12"; otherwise it is empty.
    return url.find(Config::Link_Avatar_Save) == url.npos ? "" : file.substr(0, file.find('.'));
}

} // namespace

std::string getCachedWWW(const std::string& url, Path& cachePath, bool forceDownload) {
    cachePath = CachePathOf(url);
    try {
        return !cachePath.empty() && KeepIfFresh(cachePath, forceDownload) ? Url::OfFile(cachePath) : url;
    } catch (const StorageError& error) {
        Log::Warning("{}", error.what());
        return url;
    }
}

PictureStream Download(const std::string& url) {
    return Fetch(url, [](const std::string& bytes) { return PictureDecoder::Instance().Decode(bytes); });
}

PictureStream DownloadOrCache(const std::string& url, bool isLoadAvatar) {
    if (url.empty())
        return Deliver(Pictures::Load("avatar"));
    if (const std::string name = OwnAvatarName(url); isLoadAvatar && !name.empty())
        return Deliver(Pictures::Load(name));
    // The request is still made for a GIF, but its body is ignored: success delivers the "avatar"
    // picture, failure nothing.
    if (url.ends_with(".gif"))
        return Fetch(url, [](const std::string&) { return Pictures::Load("avatar"); });
    // Checked before getCachedWWW, so a refused address cannot cause a cached file to be deleted.
    if (!MayFetch(url))
        return PictureStream::Empty();

    Path cachePath;
    const std::string source = getCachedWWW(url, cachePath);
    return Fetch(source, [cachePath](const std::string& bytes) {
        // Decoding comes first, so bytes that are no picture are not written to the cache.
        const TexturePtr picture = PictureDecoder::Instance().Decode(bytes);
        return picture && Cache(cachePath, bytes) ? picture : nullptr; // a copy that is read is renewed too
    });
}

} // namespace tb::Context

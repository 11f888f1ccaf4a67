#pragma once

#include <filesystem>
#include <future>
#include <span>
#include <vector>

namespace tb::VeltroSDK {

namespace PathUtils {
std::filesystem::path GetStreamingAssetFullPath(const std::string& path);
std::filesystem::path GetPersistentDataFullPath(const std::string& path);
} // namespace PathUtils

/// Reads a file of assets/streaming by way of a copy in the data folder. The copying blocks in every form; a failure
/// throws, or faults the future.
namespace StreamingAssetUtils {

using Bytes = std::vector<char>;

Bytes ReadAllBytes(const std::string& path, bool useCache);
std::string ReadAllText(const std::string& path, bool useCache);
std::future<Bytes> ReadAllBytesAsync(const std::string& path, bool useCache);
std::future<std::string> ReadAllTextAsync(const std::string& path, bool useCache);

/// The shipped files are read only.
inline void SaveToStreamingAsset(const std::string& /*path*/, std::span<const char> /*bytesOrText*/) {}

} // namespace StreamingAssetUtils
} // namespace tb::VeltroSDK

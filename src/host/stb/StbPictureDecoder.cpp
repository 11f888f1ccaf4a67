/*
 * Decodes PNG and JPEG bytes into a texture with stb_image, and answers null for whatever it
 * cannot or will not decode.
 */
#include "host/stb/StbPictureDecoder.h"

#include <stb_image.h>

#include <cstring>

namespace tb {

TexturePtr StbPictureDecoder::Decode(std::string_view bytes) const {
    constexpr int kLongestSide = 4096;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    int width = 0, height = 0;
    // The library reads more formats than these two, so the signature is tested first.
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8"))
        return nullptr;
    // This reads only the header, so an oversized picture is refused before its pixels are
    // allocated.
    if (!stbi_info_from_memory(data, int(bytes.size()), &width, &height, nullptr) ||
        std::max(width, height) > kLongestSide)
        return nullptr;

    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, int(bytes.size()), &width, &height, nullptr, sizeof(Rgba)), stbi_image_free);
    if (!decoded)
        return nullptr;
    std::vector<Rgba> pixels(std::size_t(width) * std::size_t(height));
    std::memcpy(pixels.data(), decoded.get(), pixels.size() * sizeof(Rgba));
    TexturePtr texture = Texture::Blank(width, height);
    texture->Write({0, 0, width, height}, std::move(pixels));
    return texture;
}

} // namespace tb

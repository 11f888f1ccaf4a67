#pragma once

#include "platform/drawing/Texture.h"
#include "platform/scene/System.h"

#include <string_view>

namespace tb {

/// Makes textures of downloaded pictures.
class PictureDecoder : public SystemOf<PictureDecoder> {
public:
    /// Null unless the bytes are a PNG or a JPEG of a sensible size.
    virtual TexturePtr Decode(std::string_view bytes) const = 0;
};

} // namespace tb

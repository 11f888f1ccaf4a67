/*
 * Puts the stb_image decoder behind the general picture decoder interface.
 */
#pragma once

#include "platform/drawing/PictureDecoder.h"

namespace tb {

class StbPictureDecoder final : public PictureDecoder {
public:
    TexturePtr Decode(std::string_view bytes) const override;
};

} // namespace tb

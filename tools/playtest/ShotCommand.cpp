/*
 * Draws the present frame and writes it to a PNG file, which works only when the game is
 * rendering.
 */
#include "platform/drawing/DrawingSystem.h"
#include "playtest/Commands.h"

#include <stb_image_write.h>

namespace tb {

Json ShotCommand(Playtest& game, std::string_view file) {
    if (!game.IsRendering())
        throw PlaytestError("A picture needs --render");
    game.Draw();
    const Screenshot shot = DrawingSystem::Instance().ReadBack();
    // The last argument, 0, means rows without padding.
    if (!stbi_write_png(std::string(file).c_str(), shot.width, shot.height, sizeof(Rgba), shot.pixels.data(), 0))
        throw PlaytestError(fmt::format("Cannot write the picture \"{}\"", file));
    return {};
}

} // namespace tb

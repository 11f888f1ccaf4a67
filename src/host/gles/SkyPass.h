#pragma once

#include "host/gles/Device.h"
#include "host/gles/Program.h"

namespace tb {

/// Fills what nothing opaque has covered with sky, sun, stars and clouds.
class SkyPass {
public:
    explicit SkyPass(Device& device);
    void Draw();

private:
    Device& m_Device;
    Program m_Program;
    TexturePtr m_Clouds;
};

} // namespace tb

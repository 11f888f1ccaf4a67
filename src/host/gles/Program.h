#pragma once

#include "host/gles/Gl.h"
#include "platform/core/Color.h"
#include "platform/core/Math.h"

#include <string>

namespace tb {

/// One of `Shaders`, compiled and linked.
class Program {
public:
    /// Throws a `FatalError` when the driver refuses it.
    explicit Program(const char* source, const std::string& defines = "");
    Program(const Program&) = delete;
    ~Program();

    void Use(Color color = kWhite, Vec4 values = {}) const;

private:
    GLuint m_Name;
    GLint m_Color;
    GLint m_Values;
};

} // namespace tb

#pragma once

#include <epoxy/gl.h>

#include <cstddef>
#include <span>
#include <utility>

namespace tb::gl {

/// Owns one OpenGL name. The arguments are the addresses of libepoxy's entry points for making and deleting it.
template <auto Generate, auto Delete> class Name {
public:
    Name() { (*Generate)(1, &m_Name); }
    Name(Name&& other) noexcept : m_Name(std::exchange(other.m_Name, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(m_Name, other.m_Name);
        return *this;
    }
    ~Name() { (*Delete)(1, &m_Name); }

    operator GLuint() const { return m_Name; }

private:
    GLuint m_Name = 0;
};

using Buffer = Name<&glGenBuffers, &glDeleteBuffers>;
using Framebuffer = Name<&glGenFramebuffers, &glDeleteFramebuffers>;
using Renderbuffer = Name<&glGenRenderbuffers, &glDeleteRenderbuffers>;
using Sampler = Name<&glGenSamplers, &glDeleteSamplers>;
using Texture = Name<&glGenTextures, &glDeleteTextures>;
using VertexArray = Name<&glGenVertexArrays, &glDeleteVertexArrays>;

/// The texture unit of each sampler in the shaders.
enum Unit { kPicture, kLampMap, kShadowMap, kReflection };

inline const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

inline void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

template <class Items> void Upload(GLenum target, GLuint buffer, const Items& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(std::span(items).size_bytes()), items.data(), usage);
}

/// Bytes are read as 0..1.
inline void Attribute(GLuint location, int count, GLenum type, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, stride, Offset(offset));
}

/// Leaves the unit active.
inline void Bind(Unit unit, GLuint texture, GLenum target = GL_TEXTURE_2D) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(target, texture);
}

/// With one level, filtered and clamped. It is left bound to the unit.
inline Texture MakeTexture(Unit unit, GLenum format, int width, int height, GLenum target = GL_TEXTURE_2D) {
    Texture texture;
    Bind(unit, texture, target);
    glTexStorage2D(target, 1, format, width, height);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

/// Attaches a new buffer to the bound framebuffer.
inline Renderbuffer Attach(GLenum attachment, GLenum format, int width, int height, int samples = 0) {
    Renderbuffer buffer;
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

} // namespace tb::gl

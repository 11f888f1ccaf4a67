/*
 * Builds a shader program from one source text that holds both stages, and sets its colour and
 * values at each use. Compiler messages are gathered along the way but reported only if linking
 * fails, which it does when a stage did not compile.
 */
#include "host/gles/Program.h"

#include "host/gles/Shaders.h"
#include "platform/core/Guard.h"

#include <array>

namespace tb {
namespace {

using InfoLog = std::array<char, 1024>;

/// Answers the compiler's messages.
std::string AttachStage(GLuint program, GLenum stage, const char* source, const std::string& defines) {
    // The version line must come first. The defines precede the common part and the source,
    // because both choose their code by them.
    const std::array pieces{"#version 300 es\n", stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "", defines.c_str(),
                            Shaders::kCommon, source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, GLsizei(pieces.size()), pieces.data(), nullptr);
    glCompileShader(shader);
    InfoLog log{};
    glGetShaderInfoLog(shader, GLsizei(log.size()), nullptr, log.data());
    glAttachShader(program, shader);
    // The shader is only marked for deletion while it is attached, and goes when the program does.
    glDeleteShader(shader);
    return log.data();
}

} // namespace

Program::Program(const char* source, const std::string& defines) : m_Name(glCreateProgram()) {
    std::string messages = AttachStage(m_Name, GL_VERTEX_SHADER, source, defines);
    messages += AttachStage(m_Name, GL_FRAGMENT_SHADER, source, defines);
    glLinkProgram(m_Name);
    GLint linked = 0;
    glGetProgramiv(m_Name, GL_LINK_STATUS, &linked);
    if (!linked) {
        InfoLog log{};
        glGetProgramInfoLog(m_Name, GLsizei(log.size()), nullptr, log.data());
        // A constructor that throws gets no destructor call, so the name is freed here.
        glDeleteProgram(m_Name);
        throw FatalError("The graphics driver refuses a shader: " + messages + log.data());
    }

    m_Color = glGetUniformLocation(m_Name, "u_Color");
    m_Values = glGetUniformLocation(m_Name, "u_Values");
    // glUniform1i acts on the program in use. The units never change, so once is enough; a sampler
    // that the shader lacks has location -1, which is ignored. u_Picture keeps the initial 0,
    // which is kPicture.
    glUseProgram(m_Name);
    glUniform1i(glGetUniformLocation(m_Name, "u_LampMap"), gl::kLampMap);
    glUniform1i(glGetUniformLocation(m_Name, "u_ShadowMap"), gl::kShadowMap);
    glUniform1i(glGetUniformLocation(m_Name, "u_Reflection"), gl::kReflection);
}

Program::~Program() { glDeleteProgram(m_Name); }

void Program::Use(Color color, Vec4 values) const {
    glUseProgram(m_Name);
    glUniform4f(m_Color, color.r, color.g, color.b, color.a);
    glUniform4f(m_Values, values.x, values.y, values.z, values.w);
}

} // namespace tb

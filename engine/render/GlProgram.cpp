/*
 * Compiles a vertex and a fragment stage, links them and keeps the resulting program until it is
 * replaced or destroyed. Build must succeed before Use or Uniform has a program to work with.
 * Compile and link errors go to the log under the given name.
 */
#include "engine/render/GlProgram.h"

#include "engine/core/Log.h"

#include <epoxy/gl.h>
#include <string>

namespace Engine {

namespace {

// Returns 0 on failure, after logging and deleting the shader, so the caller only frees stages
// that compiled.
GLuint CompileStage(std::string_view name, GLenum stage, const char *source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    Log::Error("Shader '{}' ({}): {}", name, stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
    glDeleteShader(shader);
    return 0;
}

} // namespace

GlProgram::~GlProgram() {
    if (_id) glDeleteProgram(_id);
}

bool GlProgram::Build(std::string_view name, const char *vertexSource, const char *fragmentSource) {
    const GLuint vs = CompileStage(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = CompileStage(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this check, so one run logs the errors of both.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::string log(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
        glGetProgramInfoLog(program, length, nullptr, log.data());
        Log::Error("Shader '{}' (link): {}", name, log);
        glDeleteProgram(program);
        return false;
    }
    // The old program goes only after the new one has linked, so a failed rebuild leaves it
    // usable. Uniform locations belong to one program and must be fetched again after a rebuild.
    if (_id) glDeleteProgram(_id);
    _id = program;
    return true;
}

void GlProgram::Use() const { glUseProgram(_id); }

int GlProgram::Uniform(const char *name) const { return glGetUniformLocation(_id, name); }

} // namespace Engine

#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

// A linked GLSL program. Needs a current GL context for every call.
class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram &) = delete;
    GlProgram &operator=(const GlProgram &) = delete;
    ~GlProgram();

    // False with the compiler's log when a stage fails; name is for the log.
    bool Build(std::string_view name, const char *vertexSource, const char *fragmentSource);
    void Use() const;
    int Uniform(const char *name) const; // -1 when the program has none of that name
    std::uint32_t Id() const { return _id; }

private:
    std::uint32_t _id = 0;
};

} // namespace Engine

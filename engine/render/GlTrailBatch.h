#pragma once

#include "engine/render/GlProgram.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Camera;
class TrailRenderer;

// Draws the ribbons of trail renderers for the GL renderer: every trail a
// camera sees is expanded on the CPU into one dynamic buffer, then drawn in
// one call per blend mode (alpha first, additive over it). The buffers grow
// to the most points seen and stay. Needs a current GL context.
class GlTrailBatch {
public:
    GlTrailBatch() = default;
    GlTrailBatch(const GlTrailBatch &) = delete;
    GlTrailBatch &operator=(const GlTrailBatch &) = delete;

    bool Initialise(); // false, with a log line, when the shader does not build
    void Release();    // the context must still be current

    // Into the bound framebuffer, tested against its depth and not writing
    // it. Trails on layers outside the camera's mask add to culled. Answers
    // the draws issued.
    int Draw(const std::vector<const TrailRenderer *> &trails, const Camera &camera, const glm::mat4 &viewProjection,
             bool encode, float exposure, int &culled);

private:
    // Writes a trail's segments as quads from the scratch's current end.
    void Append(const TrailRenderer &trail, glm::vec3 eye);
    void EnsureCapacity(std::size_t quads);

    GlProgram _program;
    int _viewProjection = -1, _encode = -1, _exposure = -1;
    std::uint32_t _vao = 0, _vbo = 0, _ibo = 0;
    std::size_t _capacity = 0; // quads the buffers hold
    std::vector<float> _scratch;
    std::size_t _quads = 0; // written into the scratch this draw
};

} // namespace Engine

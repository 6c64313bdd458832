#pragma once

#include "engine/render/GlProgram.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

struct UiMesh;

// Draws the interface mesh for the GL renderer: straight-alpha blending over
// what the bound framebuffer holds, no depth, a scissor for clipped batches,
// colours as given (no tone mapping). One vertex and one index buffer are
// reused from frame to frame and only grow. Needs a current GL context.
class GlUiPass {
public:
    GlUiPass() = default;
    GlUiPass(const GlUiPass &) = delete;
    GlUiPass &operator=(const GlUiPass &) = delete;

    bool Initialise(); // false, with a log line, when the shader does not build
    void Release();    // the context must still be current

    // Into the bound framebuffer of viewportWidth x viewportHeight pixels.
    // textures holds one GL texture name per batch of the mesh (0: plain
    // white). A mesh whose indices point past its vertices is logged and
    // skipped. Answers the draws issued.
    int Draw(const UiMesh &mesh, const std::vector<std::uint32_t> &textures, int viewportWidth, int viewportHeight);

    std::size_t VertexCapacity() const { return _vertexCapacity; }
    std::size_t IndexCapacity() const { return _indexCapacity; }

private:
    bool Validate(const UiMesh &mesh); // false when an index points past the vertices
    void Upload(const UiMesh &mesh);

    bool _ready = false;
    bool _reportedBadMesh = false; // logged once, not every frame
    GlProgram _program;
    int _viewport = -1, _texture = -1;
    std::uint32_t _vao = 0, _vbo = 0, _ibo = 0;
    std::uint32_t _white = 0;
    std::size_t _vertexCapacity = 0; // vertices the buffer holds
    std::size_t _indexCapacity = 0;
};

} // namespace Engine

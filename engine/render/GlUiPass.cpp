/*
 * Uploads a whole interface mesh each frame and draws its batches in order, merging neighbours
 * where it can. Draw first checks its inputs and has Validate scan the indices, so a bad mesh
 * reaches neither the buffers nor the GL state. Upload then leaves the vertex array bound for the
 * draw calls that follow. Initialise sets the ready flag that Draw tests, and Release clears it,
 * so drawing outside that span does nothing and returns 0.
 */
#include "engine/render/GlUiPass.h"

#include "engine/core/Log.h"
#include "engine/render/GlShaders.h"
#include "engine/render/GlVertexArray.h"
#include "engine/ui/UiMesh.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <epoxy/gl.h>

namespace Engine {

namespace {

// display colours in, display colours out: the interface is never tone mapped
constexpr const char *kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;
uniform sampler2D uTexture;
void main() {
    oColor = vColor * texture(uTexture, vUv);
}
)";

constexpr std::size_t kInitialVertices = 4096;
constexpr std::size_t kInitialIndices = 6144;

// Rectangles matter only when both batches clip; two unclipped ones match whatever their stored
// bounds are.
bool SameClip(const UiBatch &a, const UiBatch &b) {
    if (a.clip != b.clip) return false;
    return !a.clip || (a.clipMin == b.clipMin && a.clipMax == b.clipMax);
}

} // namespace

// A repeated call returns early, so the GL objects are not created twice. The flag is set only at
// the end, and a failed shader build leaves it false.
bool GlUiPass::Initialise() {
    if (_ready) return true;
    if (!_program.Build("interface", GlShaders::kWindowPixelVertex, kUiFragment)) return false;
    _viewport = _program.Uniform("uViewport");
    _texture = _program.Uniform("uTexture");

    CreateVertexArray(_vao, _vbo, &_ibo);
    // the mesh's own vertex layout goes up as it is: no repacking per frame
    SetVertexAttributes(sizeof(UiVertex), {{2, GL_FLOAT, false, offsetof(UiVertex, position)},
                                           {2, GL_FLOAT, false, offsetof(UiVertex, uv)},
                                           {4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, r)}});
    // a screen of panels, icons and text fits from the start
    _vertexCapacity = kInitialVertices;
    _indexCapacity = kInitialIndices;
    // A null pointer reserves storage without filling it; Upload writes the contents later.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertexCapacity * sizeof(UiVertex)), nullptr, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indexCapacity * sizeof(std::uint32_t)), nullptr,
                 GL_STREAM_DRAW);
    // The array is unbound so that later index buffer bindings elsewhere do not change it.
    glBindVertexArray(0);

    // One white texel stands in for batches without a texture: the shader multiplies by 1, leaving
    // the vertex colour, and needs no second variant.
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    _ready = true;
    return true;
}

void GlUiPass::Release() {
    DeleteVertexArray(_vao, _vbo, &_ibo);
    glDeleteTextures(1, &_white);
    _white = 0;
    _vertexCapacity = _indexCapacity = 0;
    _ready = false;
}

// Comparing the highest index is enough to cover them all: with 4 vertices, 3 passes and 4 fails.
// An empty index list returns false without a log line.
bool GlUiPass::Validate(const UiMesh &mesh) {
    if (mesh.indices.empty()) return false;
    std::uint32_t highest = 0;
    for (std::uint32_t index : mesh.indices) highest = std::max(highest, index);
    if (highest < mesh.vertices.size()) return true;
    if (!_reportedBadMesh)
        Log::Error("Interface: index {} points past the {} vertices of the mesh; nothing of the interface is "
                   "drawn until the toolkit fills vertices and indices together",
                   highest, mesh.vertices.size());
    // Release does not reset this, so the message appears once in the object's life.
    _reportedBadMesh = true;
    return false;
}

void GlUiPass::Upload(const UiMesh &mesh) {
    // The index buffer binding belongs to the vertex array, so this also selects the index buffer
    // written below. The vertex buffer binding does not, hence the separate bind.
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    if (mesh.vertices.size() > _vertexCapacity) {
        // grows to the busiest screen seen, then stays
        _vertexCapacity = std::max(mesh.vertices.size(), _vertexCapacity * 2);
        // Reallocating discards the old contents, which is harmless as the whole mesh is written
        // next. The buffer keeps its name, so the attribute layout still holds.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertexCapacity * sizeof(UiVertex)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(UiVertex)),
                    mesh.vertices.data());
    if (mesh.indices.size() > _indexCapacity) {
        _indexCapacity = std::max(mesh.indices.size(), _indexCapacity * 2);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indexCapacity * sizeof(std::uint32_t)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                    mesh.indices.data());
}

int GlUiPass::Draw(const UiMesh &mesh, const std::vector<std::uint32_t> &textures, int viewportWidth,
                   int viewportHeight) {
    assert(textures.size() >= mesh.batches.size() && "one texture name per batch");
    // Where asserts are compiled out, a short texture list still ends here and is not read past
    // its end.
    if (!_ready || mesh.batches.empty() || textures.size() < mesh.batches.size() || !Validate(mesh)) return 0;
    Upload(mesh);
    _program.Use();
    glUniform2f(_viewport, static_cast<float>(viewportWidth), static_cast<float>(viewportHeight));
    glUniform1i(_texture, 0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // straight alpha over the image; the image's own alpha is kept
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);

    const std::size_t indexCount = mesh.indices.size();
    int draws = 0;
    std::size_t b = 0;
    while (b < mesh.batches.size()) {
        const UiBatch &batch = mesh.batches[b];
        const std::uint32_t texture = textures[b];
        // Ranges are clamped to the index list: with 100 indices, a batch of 30 from 90 draws only
        // 90 to 99.
        std::size_t first = std::min<std::size_t>(batch.firstIndex, indexCount);
        std::size_t end = std::min<std::size_t>(first + batch.indexCount, indexCount);
        // neighbours that share texture and clip, and continue the indices, go in one draw
        for (++b; b < mesh.batches.size(); ++b) {
            const UiBatch &next = mesh.batches[b];
            // Only direct neighbours merge, which keeps the painting order. Batches covering 0 to
            // 5 and 6 to 11 become one draw of 12 indices.
            if (textures[b] != texture || !SameClip(next, batch) || next.firstIndex != end) break;
            end = std::min<std::size_t>(end + next.indexCount, indexCount);
        }
        // The inner loop has already moved b past this run, so skipping it cannot loop forever.
        if (end <= first) continue;
        if (batch.clip) {
            const int width = batch.clipMax.x - batch.clipMin.x, height = batch.clipMax.y - batch.clipMin.y;
            if (width <= 0 || height <= 0) continue; // clipped away entirely
            // the clip counts rows from the top, the scissor from the bottom
            glEnable(GL_SCISSOR_TEST);
            // In a viewport 600 high, a clip from row 100 to 150 gives a scissor starting at 450,
            // 50 high.
            glScissor(batch.clipMin.x, viewportHeight - batch.clipMax.y, width, height);
        } else {
            // An earlier clipped run may have left the scissor on.
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, texture ? texture : _white);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - first), GL_UNSIGNED_INT,
                       reinterpret_cast<const void *>(first * sizeof(std::uint32_t)));
        ++draws;
    }
    // Left on, the last clip would also restrict later draws and clears.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    return draws;
}

} // namespace Engine

/*
 * Appends vertices and index triples to the mesh handed to Begin, grouping the triangles into
 * batches. SetTexture only records a choice; Triangle compares it with the last batch and opens
 * another when they differ, so a texture nothing is drawn with leaves no batch. The mesh is
 * borrowed and must outlive the writing.
 */
#include "engine/ui/UiMeshWriter.h"

#include <glm/common.hpp>

#include <cassert>
#include <cmath>

namespace Engine {

namespace {

std::uint8_t Channel(float value) {
    // Rounded, not truncated: 0.5 gives 127.5 and is stored as 128. Without the clamp, 1.2 would
    // not fit the byte.
    return static_cast<std::uint8_t>(std::lround(glm::clamp(value, 0.0f, 1.0f) * 255.0f));
}

glm::vec2 Apply(const glm::mat3 &m, glm::vec2 p) {
    const glm::vec3 r = m * glm::vec3(p, 1.0f);
    return {r.x, r.y};
}

} // namespace

void UiMeshWriter::Begin(UiMesh &mesh) {
    _mesh = &mesh;
    _mesh->Clear();
    _texture = nullptr;
    _renderTexture = nullptr;
}

void UiMeshWriter::SetTexture(const Texture *texture, RenderTexture *renderTexture) {
    // Dropping the texture lets calls with the same render texture share a batch, whatever texture
    // came along.
    _texture = renderTexture ? nullptr : texture;
    _renderTexture = renderTexture;
}

std::uint32_t UiMeshWriter::Vertex(glm::vec2 windowPosition, glm::vec2 uv, glm::vec4 color) {
    assert(_mesh && "Begin the writer on a mesh first");
    _mesh->vertices.push_back(
        {windowPosition, uv, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)});
    return static_cast<std::uint32_t>(_mesh->vertices.size() - 1);
}

void UiMeshWriter::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    assert(_mesh && "Begin the writer on a mesh first");
    std::vector<UiBatch> &batches = _mesh->batches;
    // the texture is only known to matter once something is drawn with it
    if (batches.empty() || batches.back().texture != _texture || batches.back().renderTexture != _renderTexture) {
        UiBatch batch;
        batch.texture = _texture;
        batch.renderTexture = _renderTexture;
        // The batch starts where the indices end now: after two quads that is 12.
        batch.firstIndex = static_cast<std::uint32_t>(_mesh->indices.size());
        batches.push_back(batch);
    }
    _mesh->indices.push_back(a);
    _mesh->indices.push_back(b);
    _mesh->indices.push_back(c);
    batches.back().indexCount += 3;
}

void UiMeshWriter::Quad(const glm::mat3 &toWindow, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                        glm::vec4 color) {
    // Both triangles share these corners by index, so a quad costs four vertices and six indices.
    const std::uint32_t bl = Vertex(Apply(toWindow, min), uvMin, color);
    const std::uint32_t tl = Vertex(Apply(toWindow, {min.x, max.y}), {uvMin.x, uvMax.y}, color);
    const std::uint32_t tr = Vertex(Apply(toWindow, max), uvMax, color);
    const std::uint32_t br = Vertex(Apply(toWindow, {max.x, min.y}), {uvMax.x, uvMin.y}, color);
    Triangle(bl, tl, tr);
    Triangle(bl, tr, br);
}

} // namespace Engine

#pragma once

#include "engine/ui/UiMesh.h"

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

namespace Engine {

// Appends triangles to a UiMesh, starting a new batch whenever the texture
// changes. Colours arrive as 0..1 floats and are clamped.
class UiMeshWriter {
public:
    void Begin(UiMesh &mesh);
    UiMesh *Mesh() const { return _mesh; }

    // The texture the next triangles sample (none: plain white).
    void SetTexture(const Texture *texture, RenderTexture *renderTexture = nullptr);
    std::uint32_t Vertex(glm::vec2 windowPosition, glm::vec2 uv, glm::vec4 color);
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // A local rectangle, through `toWindow`, with its texture rectangle.
    void Quad(const glm::mat3 &toWindow, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
              glm::vec4 color);

private:
    UiMesh *_mesh = nullptr;
    const Texture *_texture = nullptr;
    RenderTexture *_renderTexture = nullptr;
};

} // namespace Engine

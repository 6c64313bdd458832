#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

class RenderTexture;
class Texture;

// One corner of an interface triangle: position in window pixels from the
// top-left, texture coordinate, straight (not premultiplied) RGBA colour.
struct UiVertex {
    glm::vec2 position;
    glm::vec2 uv;
    std::uint8_t r, g, b, a;
};

// A run of triangles drawn with one texture (none: white), clipped to a
// rectangle in window pixels when `clip` is set.
struct UiBatch {
    const Texture *texture = nullptr;
    RenderTexture *renderTexture = nullptr; // drawn instead of `texture` when set
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    bool clip = false;
    glm::ivec2 clipMin{0};
    glm::ivec2 clipMax{0};
};

// What the interface draws in a frame, back to front: canvases in their
// sorting order, elements in hierarchy order. Filled by the toolkit, read by
// the renderer over the 3D view after post-processing. Its vectors keep their
// capacity from frame to frame.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiBatch> batches;

    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
};

} // namespace Engine

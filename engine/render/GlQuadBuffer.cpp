/*
 * Builds the index pattern for quads stored as four vertices each, and enlarges the vertex and
 * index buffers together so both cover the same number of quads.
 */
#include "engine/render/GlQuadBuffer.h"

#include <algorithm>
#include <epoxy/gl.h>

namespace Engine {

void WriteQuadIndices(std::size_t quads, std::vector<std::uint32_t> &indices) {
    indices.resize(quads * 6);
    const std::uint32_t corners[6] = {0, 1, 2, 0, 2, 3};
    for (std::uint32_t q = 0; q < quads; ++q)
        for (std::uint32_t k = 0; k < 6; ++k) indices[q * 6 + k] = q * 4 + corners[k];
}

void GrowQuadBuffers(std::uint32_t vao, std::uint32_t vbo, std::size_t floatsPerVertex, std::size_t quads,
                     std::size_t &capacity, std::vector<float> &scratch) {
    if (quads <= capacity) return;
    // From 100, a need of 101 gives 200 and a need of 500 gives 500.
    capacity = std::max(quads, capacity * 2);
    scratch.resize(capacity * 4 * floatsPerVertex);
    std::vector<std::uint32_t> indices;
    WriteQuadIndices(capacity, indices);
    // The index buffer binding belongs to the vertex array, so vao must be bound before the index
    // upload.
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch.size() * sizeof(float)), nullptr, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
}

} // namespace Engine

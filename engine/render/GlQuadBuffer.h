#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

// Two triangles a quad over its four corners, for `quads` quads.
void WriteQuadIndices(std::size_t quads, std::vector<std::uint32_t> &indices);

// Grows the buffers of a batch of quads drawn from CPU-expanded vertices:
// the vertex buffer (streamed each frame from `scratch`) and the index
// buffer (two triangles a quad, written once per growth) of `vao`. Grows to
// at least `quads`, doubling, and never shrinks; nothing happens when
// `capacity` already holds them.
void GrowQuadBuffers(std::uint32_t vao, std::uint32_t vbo, std::size_t floatsPerVertex, std::size_t quads,
                     std::size_t &capacity, std::vector<float> &scratch);

} // namespace Engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace Engine {

// Set-up of a vertex array and the buffers it draws from: a vertex buffer and,
// for indexed drawing, an index buffer. Needs a current GL context.

// Creates the array and its buffers (the index buffer only where `ibo` is
// given) and leaves them bound, so the caller goes on with the layout and the
// first upload.
void CreateVertexArray(std::uint32_t &vao, std::uint32_t &vbo, std::uint32_t *ibo);
// Deletes what CreateVertexArray made and sets the names back to 0; a name
// that is 0 already is skipped by GL.
void DeleteVertexArray(std::uint32_t &vao, std::uint32_t &vbo, std::uint32_t *ibo);

// Writes `floats` floats from `data` to the start of the vertex buffer, which
// already holds at least that many: a frame's vertices never grow it.
void UpdateVertexBuffer(std::uint32_t vbo, const float *data, std::size_t floats);

// One attribute of an interleaved vertex: its component count and type (a GL
// enum), whether integers are read as 0 … 1, and its byte offset.
struct GlAttribute {
    int size;
    std::uint32_t type;
    bool normalised;
    std::size_t offset;
};

// Lays out attributes 0, 1, … on the bound vertex array and vertex buffer.
void SetVertexAttributes(std::size_t stride, std::initializer_list<GlAttribute> attributes);
// The same for a vertex of floats only, packed in the order of `sizes`.
void SetFloatAttributes(std::initializer_list<int> sizes);

} // namespace Engine

/*
 * Creates, fills, describes and deletes vertex arrays with their buffers. The layout functions act
 * on whatever is bound, so they belong after CreateVertexArray, which leaves its objects bound.
 */
#include "engine/render/GlVertexArray.h"

#include <epoxy/gl.h>

namespace Engine {

void CreateVertexArray(std::uint32_t &vao, std::uint32_t &vbo, std::uint32_t *ibo) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    if (ibo) glGenBuffers(1, ibo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // The array has to be bound by now, because it records this index buffer for later indexed
    // draws.
    if (ibo) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, *ibo);
}

void DeleteVertexArray(std::uint32_t &vao, std::uint32_t &vbo, std::uint32_t *ibo) {
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vbo);
    vao = vbo = 0;
    if (!ibo) return;
    glDeleteBuffers(1, ibo);
    *ibo = 0;
}

void UpdateVertexBuffer(std::uint32_t vbo, const float *data, std::size_t floats) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(floats * sizeof(float)), data);
}

void SetVertexAttributes(std::size_t stride, std::initializer_list<GlAttribute> attributes) {
    GLuint index = 0;
    for (const GlAttribute &attribute : attributes) {
        glEnableVertexAttribArray(index);
        // The call ties the attribute to the vertex buffer bound at this moment. The offset
        // travels as a pointer but counts bytes into that buffer.
        glVertexAttribPointer(index++, attribute.size, attribute.type, attribute.normalised ? GL_TRUE : GL_FALSE,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void *>(attribute.offset));
    }
}

void SetFloatAttributes(std::initializer_list<int> sizes) {
    std::size_t floats = 0;
    // The stride needs the full sum before any attribute is set: {3, 4, 1} gives 32 bytes, with
    // offsets 0, 12 and 28.
    for (int size : sizes) floats += static_cast<std::size_t>(size);
    const auto stride = static_cast<GLsizei>(floats * sizeof(float));
    GLuint index = 0;
    std::size_t offset = 0;
    for (int size : sizes) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index++, size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void *>(offset * sizeof(float)));
        offset += static_cast<std::size_t>(size);
    }
}

} // namespace Engine

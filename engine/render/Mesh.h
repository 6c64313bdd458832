#pragma once

#include "engine/graphics/GpuHandle.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// An axis-aligned box; empty while min > max.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Extents() const { return (max - min) * 0.5f; }
};

// Triangles with per-vertex positions, normals, colours and optional UVs,
// 32-bit indices. Triangles wind clockwise seen from their front (the world is
// left-handed: x right, y up, z forward). The CPU data is kept; a renderer
// uploads it once, on its first draw, and again only after a change.
class Mesh {
public:
    explicit Mesh(std::string name = "Mesh") : _name(std::move(name)) {}
    Mesh(const Mesh &) = delete;
    Mesh &operator=(const Mesh &) = delete;

    const std::string &Name() const { return _name; }

    // Normals, colours and UVs may be empty (up, white, zero) or must have
    // one entry per position; anything else is logged and dropped.
    void SetVertices(std::vector<glm::vec3> positions, std::vector<glm::vec3> normals,
                     std::vector<glm::vec4> colors = {}, std::vector<glm::vec2> uvs = {});
    // Indices at or past the vertex count are logged and the triangle dropped.
    void SetIndices(std::vector<std::uint32_t> indices);

    const std::vector<glm::vec3> &Positions() const { return _positions; }
    const std::vector<glm::vec3> &Normals() const { return _normals; }
    const std::vector<glm::vec4> &Colors() const { return _colors; }
    const std::vector<glm::vec2> &Uvs() const { return _uvs; }
    const std::vector<std::uint32_t> &Indices() const { return _indices; }
    std::size_t VertexCount() const { return _positions.size(); }
    // Local-space box around every vertex.
    const Bounds &GetBounds() const { return _bounds; }
    std::uint64_t Version() const { return _version; } // grows with every change
    std::uint32_t Id() const { return _id; }           // creation order, for sorting

    // Unit shapes centred on the origin, coloured white unless told.
    static void BuildCube(Mesh &mesh, glm::vec3 size = glm::vec3(1.0f), glm::vec4 color = glm::vec4(1.0f));
    // A flat square in the xz plane facing up, UVs 0..1.
    static void BuildPlane(Mesh &mesh, float size = 1.0f, glm::vec4 color = glm::vec4(1.0f));

    GpuHandle &GpuInternal() const { return _gpu; }

private:
    void RecomputeBounds();

    std::string _name;
    std::vector<glm::vec3> _positions;
    std::vector<glm::vec3> _normals;
    std::vector<glm::vec4> _colors;
    std::vector<glm::vec2> _uvs;
    std::vector<std::uint32_t> _indices;
    Bounds _bounds;
    std::uint64_t _version = 0;
    std::uint32_t _id = NextId();
    mutable GpuHandle _gpu;

    static std::uint32_t NextId() {
        static std::uint32_t next = 1;
        return next++;
    }
};

} // namespace Engine

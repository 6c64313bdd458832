/*
 * Checks and stores the geometry of a mesh and builds a cube and a plane through the same two
 * setters. SetVertices comes before SetIndices, because indices are checked against the positions
 * held at that moment. Each setter raises the version, by which a renderer can tell its uploaded
 * copy is stale, so a built shape raises it twice.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <array>

namespace Engine {

void Mesh::SetVertices(std::vector<glm::vec3> positions, std::vector<glm::vec3> normals, std::vector<glm::vec4> colors,
                       std::vector<glm::vec2> uvs) {
    // Taken before the move below empties the vector; the other streams must match it or be empty.
    const std::size_t n = positions.size();
    if (!normals.empty() && normals.size() != n) {
        Log::Error("Mesh '{}': {} normals for {} vertices; using up", _name, normals.size(), n);
        normals.clear();
    }
    if (!colors.empty() && colors.size() != n) {
        Log::Error("Mesh '{}': {} colours for {} vertices; using white", _name, colors.size(), n);
        colors.clear();
    }
    if (!uvs.empty() && uvs.size() != n) {
        Log::Error("Mesh '{}': {} UVs for {} vertices; dropped", _name, uvs.size(), n);
        uvs.clear();
    }
    // missing streams are filled so the renderer uploads one layout
    if (normals.empty()) normals.assign(n, glm::vec3(0.0f, 1.0f, 0.0f));
    // UVs get no such fill: they stay empty when none were given, so readers of Uvs() must allow
    // for that.
    if (colors.empty()) colors.assign(n, glm::vec4(1.0f));
    _positions = std::move(positions);
    _normals = std::move(normals);
    _colors = std::move(colors);
    _uvs = std::move(uvs);
    RecomputeBounds();
    ++_version;
}

void Mesh::SetIndices(std::vector<std::uint32_t> indices) {
    if (indices.size() % 3 != 0) {
        Log::Error("Mesh '{}': {} indices is not whole triangles; the rest dropped", _name, indices.size());
        // Seven indices leave a remainder of 1 and are cut to six, so the loop below can read t +
        // 1 and t + 2 without a check.
        indices.resize(indices.size() - indices.size() % 3);
    }
    // Valid triangles are packed to the front of the same vector; kept never passes t, so nothing
    // unread is overwritten.
    std::size_t kept = 0;
    bool dropped = false;
    for (std::size_t t = 0; t < indices.size(); t += 3) {
        const bool valid =
            indices[t] < _positions.size() && indices[t + 1] < _positions.size() && indices[t + 2] < _positions.size();
        if (!valid) {
            dropped = true;
            continue;
        }
        for (int k = 0; k < 3; ++k) indices[kept++] = indices[t + static_cast<std::size_t>(k)];
    }
    if (dropped) Log::Error("Mesh '{}': triangles with indices past {} vertices dropped", _name, _positions.size());
    indices.resize(kept);
    _indices = std::move(indices);
    ++_version;
}

void Mesh::RecomputeBounds() {
    if (_positions.empty()) {
        // Min above max marks the box as empty, unlike a zero-sized box at the origin.
        _bounds = {glm::vec3(1.0f), glm::vec3(-1.0f)};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    _bounds = {_positions[0], _positions[0]};
    for (const glm::vec3 &p : _positions) {
        _bounds.min = glm::min(_bounds.min, p);
        _bounds.max = glm::max(_bounds.max, p);
    }
}

void Mesh::BuildCube(Mesh &mesh, glm::vec3 size, glm::vec4 color) {
    // each face has its own four vertices so its normal stays flat
    static constexpr std::array<std::array<float, 3>, 6> normals{
        {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};
    std::vector<glm::vec3> positions, faceNormals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;
    const glm::vec3 half = size * 0.5f;
    for (const auto &nv : normals) {
        const glm::vec3 n(nv[0], nv[1], nv[2]);
        // two axes spanning the face, ordered so the winding is counter-clockwise from outside
        const glm::vec3 u = glm::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        // With u perpendicular to n, u × v gives n back, so the corner order below faces outward
        // on all six sides.
        const glm::vec3 v = glm::cross(n, u);
        // Read before this face's corners are added: the second face starts at 4 and indexes 4, 5,
        // 6, 4, 6, 7.
        const auto base = static_cast<std::uint32_t>(positions.size());
        const std::array<glm::vec2, 4> corners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
        for (const glm::vec2 &c : corners) {
            // Each component of the sum is 1 or -1, scaled per axis. For size (2, 4, 6) the first
            // corner of the +x face is (1, -1, -1) * (1, 2, 3) = (1, -2, -3).
            positions.push_back((n + u * c.x + v * c.y) * half);
            faceNormals.push_back(n);
            uvs.push_back(c * 0.5f + 0.5f);
        }
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    }
    std::vector<glm::vec4> colors(positions.size(), color);
    mesh.SetVertices(std::move(positions), std::move(faceNormals), std::move(colors), std::move(uvs));
    mesh.SetIndices(std::move(indices));
}

void Mesh::BuildPlane(Mesh &mesh, float size, glm::vec4 color) {
    const float h = size * 0.5f;
    mesh.SetVertices({{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}}, std::vector<glm::vec3>(4, {0, 1, 0}),
                     std::vector<glm::vec4>(4, color), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // This order makes the cross product of each triangle's edges point up, matching the normals;
    // swapping two indices would turn it face down.
    mesh.SetIndices({0, 2, 1, 0, 3, 2});
}

} // namespace Engine

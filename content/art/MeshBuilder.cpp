/*
 * Builds triangle meshes from simple solids and flat marks, gathering positions, normals, colours
 * and indices in parallel lists until Build hands them to an engine mesh. The shapes work out
 * points and outward normals, pass them through Vertex, which applies the current placement, and
 * join the returned indices with Triangle, which settles the winding. Box goes through Hexahedron,
 * and that through FlatPolygon, which takes points already placed. A placement touches only what
 * is added after it is set, so it has to be set before the shape it is meant for.
 */
#include "content/art/MeshBuilder.h"

#include "engine/render/Mesh.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Zindar::Content::Art {

namespace {

constexpr float kTwoPi = glm::two_pi<float>();

// Two unit vectors across `axis`, so that (u, axis, v) turns the same way as (x, y, z).
void Across(glm::vec3 axis, glm::vec3 &u, glm::vec3 &v) {
    // A helper parallel to the axis would give a zero cross product, and normalising that gives no
    // direction. An upright axis such as (0, 1, 0) therefore takes x as its helper, and any axis
    // whose y stays within 0.9 takes y.
    const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    u = glm::normalize(glm::cross(helper, axis));
    v = glm::cross(axis, u);
}

} // namespace

std::uint32_t MeshBuilder::Vertex(glm::vec3 position, glm::vec3 normal, glm::vec4 color) {
    // Normals go through the inverse transpose so that they stay square to the surface under
    // uneven scaling. With a placement that doubles x, the normal direction (1, 1, 0) becomes
    // (0.5, 1, 0), leaning away from the stretched side. The placement's 3x3 part has to be
    // invertible for this.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(_placement)));
    _positions.push_back(glm::vec3(_placement * glm::vec4(position, 1.0f)));
    const glm::vec3 n = normalMatrix * normal;
    const float length = glm::length(n);
    // A normal too short to have a direction falls back to straight up instead of being divided by
    // almost nothing. Callers may pass normals of other lengths, as FlatPolygon does with its raw
    // cross product.
    _normals.push_back(length > 1e-6f ? n / length : glm::vec3(0, 1, 0));
    _colors.push_back(color);
    // The index is good for the builder's whole life, because the shapes only append and nothing
    // reorders the lists.
    return static_cast<std::uint32_t>(_positions.size() - 1);
}

void MeshBuilder::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // The cross product is twice the triangle's area in length, so the test below compares the
    // square of the doubled area. Positions and normals are both placed by now, which lets a
    // mirroring placement come out with the right winding too.
    const glm::vec3 face = glm::cross(_positions[b] - _positions[a], _positions[c] - _positions[a]);
    if (glm::dot(face, face) < 1e-14f) return; // degenerate: nothing to see
    const glm::vec3 wanted = _normals[a] + _normals[b] + _normals[c];
    // Swapping two corners reverses the winding. A face of (0, -1, 0) against normals summing to
    // (0, 3, 0) gives -3, so b and c change places and the triangle faces up.
    if (glm::dot(face, wanted) < 0.0f) std::swap(b, c);
    _indices.insert(_indices.end(), {a, b, c});
}

void MeshBuilder::FlatPolygon(const glm::vec3 *points, int count, glm::vec4 color) {
    // points are in the builder's own space: the placement is lifted for them
    const glm::mat4 placement = _placement;
    // Vertex would otherwise place the points a second time. The saved placement has to be put
    // back before returning, or the next shape would lose it.
    _placement = glm::mat4(1.0f);
    glm::vec3 normal = glm::cross(points[1] - points[0], points[2] - points[0]);
    // Three points in line span no area and give no normal, so later points are tried in place of
    // points[2] until one gives a usable cross product.
    for (int i = 3; i < count && glm::dot(normal, normal) < 1e-12f; ++i)
        normal = glm::cross(points[1] - points[0], points[i] - points[0]);
    const std::uint32_t first = Vertex(points[0], normal, color);
    for (int i = 1; i < count; ++i) Vertex(points[i], normal, color);
    // A fan from the first point covers a convex outline with count - 2 triangles; a quad becomes
    // (0, 1, 2) and (0, 2, 3).
    for (int i = 1; i + 1 < count; ++i)
        Triangle(first, first + static_cast<std::uint32_t>(i), first + static_cast<std::uint32_t>(i + 1));
    _placement = placement;
}

void MeshBuilder::Box(glm::vec3 center, glm::vec3 size, glm::vec4 color) {
    const glm::vec3 h = size * 0.5f;
    // The order has to match the one Hexahedron's face table expects: the bottom ring first, then
    // the top ring with each corner four places after the one below it.
    const glm::vec3 corners[8] = {center + glm::vec3(-h.x, -h.y, -h.z), center + glm::vec3(h.x, -h.y, -h.z),
                                  center + glm::vec3(h.x, -h.y, h.z),   center + glm::vec3(-h.x, -h.y, h.z),
                                  center + glm::vec3(-h.x, h.y, -h.z),  center + glm::vec3(h.x, h.y, -h.z),
                                  center + glm::vec3(h.x, h.y, h.z),    center + glm::vec3(-h.x, h.y, h.z)};
    Hexahedron(corners, color);
}

void MeshBuilder::Hexahedron(const glm::vec3 (&corners)[8], glm::vec4 color) {
    glm::vec3 p[8];
    glm::vec3 middle(0.0f);
    for (int i = 0; i < 8; ++i) {
        // Corners are placed here and not in Vertex, because the middle and the outward test below
        // need them in the same space as the finished faces.
        p[i] = glm::vec3(_placement * glm::vec4(corners[i], 1.0f));
        middle += p[i] / 8.0f;
    }
    // Each row walks round its face's edge, not across it. Corner i + 4 sits above corner i, so
    // the side between 0 and 1 reads 0, 1, 5, 4.
    static constexpr int kFaces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4},
                                         {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    for (const auto &face : kFaces) {
        glm::vec3 quad[4] = {p[face[0]], p[face[1]], p[face[2]], p[face[3]]};
        glm::vec3 centre = (quad[0] + quad[1] + quad[2] + quad[3]) * 0.25f;
        glm::vec3 n = glm::cross(quad[1] - quad[0], quad[2] - quad[0]);
        if (glm::dot(n, n) < 1e-12f) n = glm::cross(quad[2] - quad[0], quad[3] - quad[0]);
        // faces are told outward by the box's middle, so corner order cannot turn them in
        if (glm::dot(n, centre - middle) < 0.0f) std::swap(quad[1], quad[3]);
        FlatPolygon(quad, 4, color);
    }
}

void MeshBuilder::Cylinder(glm::vec3 center, glm::vec3 axis, float radius, float length, int segments,
                           glm::vec4 color) {
    segments = std::max(segments, 3);
    axis = glm::normalize(axis);
    glm::vec3 u, v;
    Across(axis, u, v);
    const glm::vec3 half = axis * (length * 0.5f);
    const auto side = static_cast<std::uint32_t>(_positions.size());
    // The last pair repeats the first at the full turn, so the faces below can use b + 2 and b + 3
    // without wrapping. Six segments make 14 side vertices, and the last face uses numbers 10 to
    // 13.
    for (int i = 0; i <= segments; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        const glm::vec3 radial = std::cos(a) * u + std::sin(a) * v;
        Vertex(center - half + radial * radius, radial, color);
        Vertex(center + half + radial * radius, radial, color);
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
        const std::uint32_t b = side + i * 2;
        Triangle(b, b + 2, b + 3);
        Triangle(b, b + 3, b + 1);
    }
    // The caps get their own vertices with the normal along the axis. Sharing the side's rim
    // vertices would blend the two normals and round off the edge.
    for (int end = -1; end <= 1; end += 2) {
        const glm::vec3 n = axis * static_cast<float>(end);
        const std::uint32_t hub = Vertex(center + half * static_cast<float>(end), n, color);
        for (int i = 0; i < segments; ++i) {
            const float a0 = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
            const float a1 = kTwoPi * static_cast<float>(i + 1) / static_cast<float>(segments);
            const glm::vec3 c = center + half * static_cast<float>(end);
            const std::uint32_t p0 = Vertex(c + (std::cos(a0) * u + std::sin(a0) * v) * radius, n, color);
            const std::uint32_t p1 = Vertex(c + (std::cos(a1) * u + std::sin(a1) * v) * radius, n, color);
            Triangle(hub, p0, p1);
        }
    }
}

void MeshBuilder::Sphere(glm::vec3 center, float radius, int rings, int segments, glm::vec4 color) {
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    const auto first = static_cast<std::uint32_t>(_positions.size());
    // Rows run from the top pole at angle 0 to the bottom at pi, and each repeats its first vertex
    // at the end. Four rings and six segments make 5 rows of 7, 35 vertices.
    for (int r = 0; r <= rings; ++r) {
        const float polar = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            const float a = kTwoPi * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 n(std::sin(polar) * std::cos(a), std::cos(polar), std::sin(polar) * std::sin(a));
            Vertex(center + n * radius, n, color);
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r)
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            const std::uint32_t a = first + r * row + s;
            Triangle(a, a + row, a + row + 1);
            // The top row is one point repeated, so there a and a + 1 coincide and Triangle drops
            // this half of the cell.
            Triangle(a, a + row + 1, a + 1);
        }
}

void MeshBuilder::Cone(glm::vec3 base, glm::vec3 axis, float radius, float height, int segments, glm::vec4 color) {
    segments = std::max(segments, 3);
    axis = glm::normalize(axis);
    glm::vec3 u, v;
    Across(axis, u, v);
    const glm::vec3 apex = base + axis * height;
    for (int i = 0; i < segments; ++i) {
        const float a0 = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = kTwoPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        const float am = (a0 + a1) * 0.5f;
        const auto slope = [&](float a) {
            const glm::vec3 radial = std::cos(a) * u + std::sin(a) * v;
            // This is square to the line from rim to apex: height times radius cancels in the dot
            // product. A radius of 3 and a height of 4 lean the normal 0.8 outward and 0.6 along
            // the axis.
            return glm::normalize(radial * height + axis * radius);
        };
        const std::uint32_t p0 = Vertex(base + (std::cos(a0) * u + std::sin(a0) * v) * radius, slope(a0), color);
        const std::uint32_t p1 = Vertex(base + (std::cos(a1) * u + std::sin(a1) * v) * radius, slope(a1), color);
        // The apex has no single normal, so each side face has its own tip vertex, pointing along
        // the middle of its segment.
        const std::uint32_t tip = Vertex(apex, slope(am), color);
        Triangle(p0, p1, tip);
        const std::uint32_t hub = Vertex(base, -axis, color);
        const std::uint32_t q0 = Vertex(base + (std::cos(a0) * u + std::sin(a0) * v) * radius, -axis, color);
        const std::uint32_t q1 = Vertex(base + (std::cos(a1) * u + std::sin(a1) * v) * radius, -axis, color);
        Triangle(hub, q0, q1);
    }
}

void MeshBuilder::Torus(glm::vec3 center, glm::vec3 axis, float major, float minor, int segments, int sides,
                        glm::vec4 color) {
    segments = std::max(segments, 3);
    sides = std::max(sides, 3);
    axis = glm::normalize(axis);
    glm::vec3 u, v;
    Across(axis, u, v);
    const auto first = static_cast<std::uint32_t>(_positions.size());
    for (int s = 0; s <= segments; ++s) {
        const float a = kTwoPi * static_cast<float>(s) / static_cast<float>(segments);
        const glm::vec3 radial = std::cos(a) * u + std::sin(a) * v;
        // Both loops go one step past the last side, so the seam round the ring and the one round
        // the tube are closed by repeated vertices. With major 2 and minor 0.5, the tube reaches
        // from 1.5 to 2.5 off the centre.
        for (int t = 0; t <= sides; ++t) {
            const float b = kTwoPi * static_cast<float>(t) / static_cast<float>(sides);
            const glm::vec3 n = std::cos(b) * radial + std::sin(b) * axis;
            Vertex(center + radial * major + n * minor, n, color);
        }
    }
    const auto row = static_cast<std::uint32_t>(sides + 1);
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s)
        for (std::uint32_t t = 0; t < static_cast<std::uint32_t>(sides); ++t) {
            const std::uint32_t a = first + s * row + t;
            Triangle(a, a + row, a + row + 1);
            Triangle(a, a + row + 1, a + 1);
        }
}

void MeshBuilder::FlatRing(glm::vec3 center, float inner, float outer, int segments, glm::vec4 color) {
    segments = std::max(segments, 3);
    const glm::vec3 up(0, 1, 0);
    for (int i = 0; i < segments; ++i) {
        const float a0 = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = kTwoPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        const glm::vec3 d0(std::cos(a0), 0, std::sin(a0)), d1(std::cos(a1), 0, std::sin(a1));
        const std::uint32_t o0 = Vertex(center + d0 * outer, up, color);
        const std::uint32_t o1 = Vertex(center + d1 * outer, up, color);
        // Without a hole the two inner corners would meet at the centre, so one triangle per
        // segment does the work of two.
        if (inner <= 0.0f) {
            Triangle(Vertex(center, up, color), o0, o1);
            continue;
        }
        const std::uint32_t i0 = Vertex(center + d0 * inner, up, color);
        const std::uint32_t i1 = Vertex(center + d1 * inner, up, color);
        Triangle(i0, o0, o1);
        Triangle(i0, o1, i1);
    }
}

void MeshBuilder::FlatQuad(glm::vec3 center, float width, float length, float yaw, glm::vec4 color) {
    const float a = glm::radians(yaw);
    // At yaw 0 the width runs along x and the length along z; at 90 degrees, forward points along
    // +x and right along -z.
    const glm::vec3 right(std::cos(a) * width * 0.5f, 0, -std::sin(a) * width * 0.5f);
    const glm::vec3 forward(std::sin(a) * length * 0.5f, 0, std::cos(a) * length * 0.5f);
    const glm::vec3 up(0, 1, 0);
    const std::uint32_t p0 = Vertex(center - right - forward, up, color);
    const std::uint32_t p1 = Vertex(center + right - forward, up, color);
    const std::uint32_t p2 = Vertex(center + right + forward, up, color);
    const std::uint32_t p3 = Vertex(center - right + forward, up, color);
    Triangle(p0, p1, p2);
    Triangle(p0, p2, p3);
}

void MeshBuilder::ToothedDisc(glm::vec3 center, float radius, float toothDepth, int teeth, float thickness,
                              glm::vec4 color) {
    teeth = std::max(teeth, 3);
    const int points = teeth * 2;
    std::vector<glm::vec3> outline;
    outline.reserve(static_cast<std::size_t>(points));
    const float step = kTwoPi / static_cast<float>(teeth);
    for (int i = 0; i < teeth; ++i) {
        // a slow rise to the tip and a sheer drop: the teeth hook one way
        const float a = step * static_cast<float>(i);
        outline.emplace_back(std::cos(a) * (radius - toothDepth), 0.0f, std::sin(a) * (radius - toothDepth));
        // With 12 teeth a step is 30 degrees: the tip stands 25.5 degrees after its root, and the
        // remaining 4.5 drop to the next root.
        outline.emplace_back(std::cos(a + step * 0.85f) * radius, 0.0f, std::sin(a + step * 0.85f) * radius);
    }
    const float h = thickness * 0.5f;
    for (int face = -1; face <= 1; face += 2) {
        const glm::vec3 n(0, static_cast<float>(face), 0);
        const glm::vec3 lift = n * h;
        const std::uint32_t hub = Vertex(center + lift, n, color);
        for (int i = 0; i < points; ++i) {
            const std::uint32_t a = Vertex(center + lift + outline[static_cast<std::size_t>(i)], n, color);
            const std::uint32_t b =
                Vertex(center + lift + outline[static_cast<std::size_t>((i + 1) % points)], n, color);
            // The outline is not convex, but its angle grows from point to point, so a fan from
            // the hub covers it without overlap as long as toothDepth is less than radius.
            Triangle(hub, a, b);
        }
    }
    for (int i = 0; i < points; ++i) {
        const glm::vec3 p0 = outline[static_cast<std::size_t>(i)];
        const glm::vec3 p1 = outline[static_cast<std::size_t>((i + 1) % points)];
        glm::vec3 out = glm::cross(p1 - p0, glm::vec3(0, 1, 0));
        // The outline is drawn round the origin, so an edge's midpoint points away from the disc's
        // middle and shows which of the two perpendiculars is the outer one.
        if (glm::dot(out, (p0 + p1) * 0.5f) < 0.0f) out = -out;
        const glm::vec3 n = glm::normalize(out);
        const std::uint32_t a = Vertex(center + p0 - glm::vec3(0, h, 0), n, color);
        const std::uint32_t b = Vertex(center + p1 - glm::vec3(0, h, 0), n, color);
        const std::uint32_t c = Vertex(center + p1 + glm::vec3(0, h, 0), n, color);
        const std::uint32_t d = Vertex(center + p0 + glm::vec3(0, h, 0), n, color);
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
}

void MeshBuilder::Append(const MeshBuilder &other, glm::vec4 tint) {
    // Taken before any vertex is copied, so that the other builder's indices land on their copies.
    // With 10 vertices already here, its index 2 becomes 12.
    const auto offset = static_cast<std::uint32_t>(_positions.size());
    for (std::size_t i = 0; i < other._positions.size(); ++i)
        Vertex(other._positions[i], other._normals[i], other._colors[i] * tint);
    for (std::uint32_t index : other._indices) _indices.push_back(index + offset);
}

void MeshBuilder::Build(Engine::Mesh &mesh) const {
    // The three lists have equal lengths because Vertex is the one place that adds to them, one
    // entry each. The builder keeps its contents and can go on being added to.
    mesh.SetVertices(_positions, _normals, _colors);
    mesh.SetIndices(_indices);
}

} // namespace Zindar::Content::Art

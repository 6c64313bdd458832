#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace Engine {
class Mesh;
}

namespace Zindar::Content::Art {

// Gathers low-poly parts into one mesh. Every part goes through the current
// placement (SetPlacement) and takes one vertex colour. Triangles are wound
// so that each faces the way its vertex normals point, whatever order a shape
// lists them in; flat parts get their own vertices per face.
class MeshBuilder {
public:
    void SetPlacement(const glm::mat4 &placement) { _placement = placement; }
    void ResetPlacement() { _placement = glm::mat4(1.0f); }

    // A box from its centre and full size.
    void Box(glm::vec3 center, glm::vec3 size, glm::vec4 color);
    // Six flat faces through eight corners: bottom four then top four, each
    // ring ordered -x-z, +x-z, +x+z, -x+z. Tapered cabins, wedges, hoods.
    void Hexahedron(const glm::vec3 (&corners)[8], glm::vec4 color);
    // A round rod along `axis` (unit) through `center`, capped at both ends.
    void Cylinder(glm::vec3 center, glm::vec3 axis, float radius, float length, int segments, glm::vec4 color);
    void Sphere(glm::vec3 center, float radius, int rings, int segments, glm::vec4 color);
    // A point on `axis` above a round base centred at `base`.
    void Cone(glm::vec3 base, glm::vec3 axis, float radius, float height, int segments, glm::vec4 color);
    // A ring round `axis`: `major` to the tube's centre, `minor` the tube.
    void Torus(glm::vec3 center, glm::vec3 axis, float major, float minor, int segments, int sides, glm::vec4 color);
    // A flat ring in the xz plane facing up (markings, pads); inner 0 fills it.
    void FlatRing(glm::vec3 center, float inner, float outer, int segments, glm::vec4 color);
    // A flat rectangle in the xz plane facing up, turned by `yaw` degrees.
    void FlatQuad(glm::vec3 center, float width, float length, float yaw, glm::vec4 color);
    // A saw disc in the xz plane: a hub ring and `teeth` hooked teeth, with
    // a flat top and bottom and thin rims.
    void ToothedDisc(glm::vec3 center, float radius, float toothDepth, int teeth, float thickness, glm::vec4 color);
    // Copies another builder's parts through the current placement, colours
    // multiplied by `tint`.
    void Append(const MeshBuilder &other, glm::vec4 tint = glm::vec4(1.0f));

    std::size_t TriangleCount() const { return _indices.size() / 3; }
    void Build(Engine::Mesh &mesh) const;

private:
    std::uint32_t Vertex(glm::vec3 position, glm::vec3 normal, glm::vec4 color);
    // Winds a, b, c to face along the sum of their normals.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void FlatPolygon(const glm::vec3 *points, int count, glm::vec4 color); // convex, placed already

    glm::mat4 _placement{1.0f};
    std::vector<glm::vec3> _positions;
    std::vector<glm::vec3> _normals;
    std::vector<glm::vec4> _colors;
    std::vector<std::uint32_t> _indices;
};

} // namespace Zindar::Content::Art

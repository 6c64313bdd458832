#pragma once

#include "engine/render/Mesh.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <array>

namespace Engine {

// The six planes of a view-projection (GL clip space, depth -1 … 1), for
// culling boxes.
class Frustum {
public:
    explicit Frustum(const glm::mat4 &viewProjection);

    // False only when the box lies wholly outside one plane (a box near a
    // corner may pass while outside: culling keeps it, which is safe).
    bool Intersects(const Bounds &worldBox) const;

    // The world box around a local box carried by a matrix.
    static Bounds TransformBounds(const Bounds &local, const glm::mat4 &model);

private:
    std::array<glm::vec4, 6> _planes; // xyz inward normal, w offset
};

} // namespace Engine

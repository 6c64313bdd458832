/*
 * Turns a view-projection matrix into six inward planes and tests world boxes against them, with a
 * helper that carries local boxes into the world first.
 */
#include "engine/render/Frustum.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <cmath>

namespace Engine {

Frustum::Frustum(const glm::mat4 &viewProjection) {
    // rows of the matrix combined: a point is inside when -w <= x,y,z <= w
    const glm::mat4 m = glm::transpose(viewProjection);
    _planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    // Scaling by the normal's length alone makes the plane equation give true distances, which
    // Intersects compares with reach.
    for (glm::vec4 &p : _planes) p /= glm::length(glm::vec3(p));
}

bool Frustum::Intersects(const Bounds &box) const {
    const glm::vec3 center = box.Center();
    const glm::vec3 extents = box.Extents();
    for (const glm::vec4 &p : _planes) {
        const glm::vec3 n(p);
        // Half the box's width along the normal: extents (1, 1, 1) on normal (0.6, 0.8, 0) reach
        // 1.4.
        const float reach = extents.x * std::abs(n.x) + extents.y * std::abs(n.y) + extents.z * std::abs(n.z);
        if (glm::dot(n, center) + p.w + reach < 0.0f) return false;
    }
    return true;
}

Bounds Frustum::TransformBounds(const Bounds &local, const glm::mat4 &model) {
    const glm::vec3 center = glm::vec3(model * glm::vec4(local.Center(), 1.0f));
    const glm::vec3 e = local.Extents();
    glm::vec3 extents(0.0f);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) extents[row] += std::abs(model[col][row]) * e[col];
    return {center - extents, center + extents};
}

} // namespace Engine

/*
 * Follows the target's position in the physics step and turns towards its stick direction in the
 * frame update; without a target both do nothing.
 */
#include "combat/MovementIndicator.h"

#include "combat/Pawn.h"
#include "engine/core/Transform.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Quorv::Zindar::Game {

void MovementIndicator::FixedUpdate() {
    if (!_target) return;
    GetTransform()->SetPosition(_target->GetTransform()->Position());
}

void MovementIndicator::Update() {
    if (!_target) return;
    const glm::vec3 input = _target->GetMovement().WorldJoystickInput();
    const glm::vec2 s(input.x, input.z);
    const float length = glm::length(s);
    if (length > 0.0f) {
        // atan2 measures from world x but yaw from world z: a stick along z gives 90 - 90 = 0, one
        // along x gives 90.
        const float yaw = 90.0f - glm::degrees(std::atan2(s.y, s.x));
        GetTransform()->SetLocalEulerAngles({0.0f, yaw, 0.0f});
        // a stick barely off centre turns the arrow but keeps its visibility
        if (_mesh && length >= ShowMeshThreshold) _mesh->SetActive(true);
    } else if (_mesh) {
        _mesh->SetActive(false);
    }
}

} // namespace Quorv::Zindar::Game

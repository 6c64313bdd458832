/*
 * Turns the game clock and the object's place into a local height and yaw, worked out afresh each
 * frame so nothing drifts.
 */
#include "content/art/Bobber.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace Zindar::Content::Art {

void Bobber::Configure(float baseHeight, float amplitude, float degreesPerSecond, float bobsPerSecond) {
    _baseHeight = baseHeight;
    _amplitude = amplitude < 0.0f ? -amplitude : amplitude;
    _degreesPerSecond = degreesPerSecond;
    _bobsPerSecond = bobsPerSecond;
}

void Bobber::OnEnable() {
    const glm::vec3 at = GetTransform()->Position();
    // A repeatable fraction from 0 to 1, hashed from x and z.
    const float mix = std::sin(at.x * 12.9898f + at.z * 78.233f) * 43758.547f;
    _phase = (mix - std::floor(mix)) * glm::two_pi<float>();
    LateUpdate();
}

void Bobber::LateUpdate() {
    // Wrapping hourly keeps the float precise; at the default speeds an hour is a whole 2160 bobs
    // and 900 turns, so the wrap does not show.
    const auto t = static_cast<float>(std::fmod(Engine::Time::Now(), 3600.0));
    const float bob = std::sin(t * _bobsPerSecond * glm::two_pi<float>() + _phase);
    Engine::Transform &transform = *GetTransform();
    transform.SetLocalPosition({0.0f, _baseHeight + _amplitude * bob, 0.0f});
    transform.SetLocalEulerAngles({0.0f, std::fmod(t * _degreesPerSecond + glm::degrees(_phase), 360.0f), 0.0f});
}

} // namespace Zindar::Content::Art

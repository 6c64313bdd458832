#pragma once

#include "engine/core/World.h"
#include "uikit/tween/TweenRunner.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>

namespace Quorv::UIKit::Testing {

// A world with the tween runner and frames of an exact binary length, so
// elapsed times add up without rounding.
class TweenTestContext {
public:
    static constexpr float kFrame = 0.125f; // seconds

    TweenTestContext() { world.CreateGameObject("tween runner")->AddComponent<Tweening::TweenRunner>(); }

    void Frames(int count) { world.RunFrames(count, kFrame); }
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

    // An object with `Components...` added in order, so a tweener added last
    // wakes with its element already set up.
    template <typename... Components> Engine::GameObject *Element(const std::string &name) {
        Engine::GameObject *object = world.CreateGameObject(name);
        (object->AddComponent<Components>(), ...);
        return object;
    }

    // The same rotation, whatever the sign of the quaternion.
    static bool SameRotation(glm::quat a, glm::quat b) { return std::abs(glm::dot(a, b)) > 0.99999f; }

    Engine::World world;
};

} // namespace Quorv::UIKit::Testing

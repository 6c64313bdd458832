#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace Quorv::Zindar::Game {

// Turns a 2-component steering input into arcade car motion. A plain object
// owned by the pawn, stepped by it every physics step.
class Movement {
public:
    enum class State : std::int32_t { Normal = 0, Drifting = 1, Idle = 2 };

    // Desired direction on the ground plane: x along world x, y along world z.
    void SetInput(glm::vec2 input) { _input = input; }
    glm::vec2 Input() const { return _input; }
    State CurrentState() const { return _currentState; }
    void SetCurrentState(State state) { _currentState = state; }
    glm::vec3 WorldJoystickInput() const { return _worldJoystickInput; }

private:
    State _currentState = State::Idle;
    glm::vec2 _input{0.0f};
    glm::vec3 _worldJoystickInput{0.0f};
};

} // namespace Quorv::Zindar::Game

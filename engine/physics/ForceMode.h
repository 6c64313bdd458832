#pragma once

namespace Engine {

// How Rigidbody::AddForce and AddTorque read their vector. The mass (the
// inertia, for torques) counts for Force and Impulse only; the continuous
// modes act over the physics step they are added before.
enum class ForceMode {
    Force,          // newtons: dv = F / m * dt
    Impulse,        // newton-seconds, at once: dv = J / m
    VelocityChange, // at once: dv = v
    Acceleration,   // units per second squared: dv = a * dt
};

} // namespace Engine

#pragma once

#include "combat/Car.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Zindar::Content::Art {

class MeshBuilder;

// The six car bodies, built to a car's hit box in the car's own space (x
// right, y up from the floor, z forward). Wheels stand where the car
// template puts its tyres: at half the width either side, at 35 % of the
// length fore and aft, their centres kWheelRadius above the floor.
class CarModels {
public:
    static constexpr float kWheelRadius = 0.35f;
    static constexpr float kWheelWidth = 0.26f;

    struct Parts {
        MeshBuilder *paint; // the panels the car's colour tints (white vertex colours)
        MeshBuilder *trim;  // glass, bumpers, racks, tail lights: coloured per vertex
        MeshBuilder *lamps; // headlight lenses, drawn with a glowing material
    };

    // Strong, distinct base colour of each type, sRGB.
    static glm::vec4 PaintColor(Quorv::Zindar::Game::Car::Type type);
    // One front wheel in the middle instead of two.
    static bool HasSingleFrontWheel(Quorv::Zindar::Game::Car::Type type);
    static void Build(Quorv::Zindar::Game::Car::Type type, glm::vec3 hitboxSize, const Parts &parts);
    // A tyre with its hub, axle along x, centred on the origin.
    static void BuildWheel(MeshBuilder &wheel);
};

} // namespace Zindar::Content::Art

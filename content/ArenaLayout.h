#pragma once

#include "match/PlayArea.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Engine {
struct NavMeshGeometry;
}

namespace Zindar::Content {

// An arena as authored: the floor, solid boxes (walls, obstacles), ramps,
// pickup spawners and hazards. Read from a layout file.
struct ArenaLayout {
    struct Box {
        glm::vec3 center{0.0f};
        glm::vec3 halfExtents{0.5f};
        float yaw = 0.0f; // degrees
    };
    // A wedge rising from the floor along its own forward direction.
    struct Ramp {
        glm::vec3 start{0.0f}; // centre of the low edge, on the floor
        float width = 4.0f;
        float length = 8.0f;
        float height = 2.0f;
        float yaw = 0.0f; // degrees; 0 rises towards +z
    };
    struct Spawner {
        glm::vec3 position{0.0f};
        std::vector<std::string> pickups; // template names
    };
    // A blade that rises out of a slot in the floor, its disc upright along
    // the hazard's own right direction.
    struct SawBlade {
        glm::vec3 position{0.0f};  // the slot's centre, on the floor
        float yaw = 0.0f;          // degrees; 0 cuts along x
        float activeHeight = 0.9f; // the disc's centre when up; sunk it is a radius below the floor
        float radius = 1.2f;
    };
    // Barrels standing close together go off in a chain.
    struct Barrel {
        glm::vec3 position{0.0f}; // on the floor
    };
    // A nozzle on the floor throwing flames along its own forward direction.
    struct Flamethrower {
        glm::vec3 position{0.0f}; // the nozzle's base, on the floor
        float yaw = 0.0f;         // degrees; 0 burns towards +z
        // the flame's zone, from the nozzle's front on
        float length = 8.0f;
        float width = 3.0f;
        float height = 2.0f;
        float damage = 25.0f; // per second
    };

    static constexpr float kNozzleHalfSize = 0.7f; // the flamethrower's solid base, units
    static constexpr float kNozzleHeight = 1.0f;
    static constexpr float kSlotHalfWidth = 0.4f; // a saw blade's slot, across its cut

    std::string name;
    glm::vec2 floorHalfExtents{60.0f, 60.0f};
    std::vector<Box> walls;
    std::vector<Box> obstacles;
    std::vector<Ramp> ramps;
    std::vector<Spawner> spawners;
    std::vector<SawBlade> sawBlades;
    std::vector<Barrel> barrels;
    std::vector<Flamethrower> flamethrowers;

    // The navigation areas of the costed hazards, 0 for none (past the most
    // a mesh holds): the blades first, then the flamethrowers.
    int SawBladeArea(std::size_t index) const;
    int FlamethrowerArea(std::size_t index) const;

    // The ground that spawns keep clear of: the ramps and every hazard.
    void KeepOut(std::vector<Quorv::Zindar::Game::PlayArea::Footprint> &footprints) const;

    // The ramp's top surface: low-left, high-left, high-right, low-right.
    static void RampCorners(const Ramp &ramp, glm::vec3 corners[4]);

    // Walkable surfaces and solids for the navigation mesh.
    void FillNavigation(Engine::NavMeshGeometry &geometry) const;

    // Reads a layout file; problems are logged and an empty floor stands in.
    static ArenaLayout Load(const std::string &path);
};

} // namespace Zindar::Content

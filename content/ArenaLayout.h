#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Engine {
struct NavMeshGeometry;
}

namespace Zindar::Content {

// An arena as authored: the floor, solid boxes (walls, obstacles), ramps,
// pickup spawners. Read from a layout file.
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

    std::string name;
    glm::vec2 floorHalfExtents{60.0f, 60.0f};
    std::vector<Box> walls;
    std::vector<Box> obstacles;
    std::vector<Ramp> ramps;
    std::vector<Spawner> spawners;

    // The ramp's top surface: low-left, high-left, high-right, low-right.
    static void RampCorners(const Ramp &ramp, glm::vec3 corners[4]);

    // Walkable surfaces and solids for the navigation mesh.
    void FillNavigation(Engine::NavMeshGeometry &geometry) const;

    // Reads a layout file; problems are logged and an empty floor stands in.
    static ArenaLayout Load(const std::string &path);
};

} // namespace Zindar::Content

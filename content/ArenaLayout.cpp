/*
 * Reads an arena layout from JSON and hands its floor, ramps and solids to the navigation mesh.
 * Load fills structs that already carry defaults, so a read that sets nothing leaves a usable
 * value. RampCorners is the shared source of a ramp's shape, used here for the walkable quad and
 * by the collider builder for the wedge, which keeps the two in agreement.
 */
#include "content/ArenaLayout.h"

#include "content/TuningLoader.h"
#include "content/TuningReader.h"
#include "engine/navigation/NavMeshGeometry.h"

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

namespace Zindar::Content {

namespace {

using Json = nlohmann::json;

// Sizes of solids and ramps; a zero or negative one leaves a shape with no inside.
constexpr FloatRange kSize = FloatRange::Above(0.0f);

// An element that sets nothing still becomes a box: half extents of 0.5 give a cube of edge 1 at
// the origin.
std::vector<ArenaLayout::Box> Boxes(const TuningReader &in, const char *key) {
    std::vector<ArenaLayout::Box> boxes;
    for (const TuningReader &b : in.Elements(key)) {
        ArenaLayout::Box box;
        b.Read("center", box.center);
        b.Read("halfExtents", box.halfExtents, kSize);
        b.Read("yaw", box.yaw);
        boxes.push_back(box);
    }
    return boxes;
}

} // namespace

// With start (0,0,0), width 4, length 8, height 2 and yaw 0 the corners are (-2,0,0), (-2,2,8),
// (2,2,8) and (2,0,0). Callers index them by position, and the wedge drops corners 1 and 2 to the
// floor, so the order must stay.
void ArenaLayout::RampCorners(const Ramp &ramp, glm::vec3 corners[4]) {
    const glm::quat turn = glm::angleAxis(glm::radians(ramp.yaw), glm::vec3(0, 1, 0));
    const glm::vec3 forward = turn * glm::vec3(0, 0, 1);
    const glm::vec3 right = turn * glm::vec3(1, 0, 0);
    const glm::vec3 halfWidth = right * (ramp.width * 0.5f);
    const glm::vec3 high = ramp.start + forward * ramp.length + glm::vec3(0, ramp.height, 0);
    corners[0] = ramp.start - halfWidth;
    corners[1] = high - halfWidth;
    corners[2] = high + halfWidth;
    corners[3] = ramp.start + halfWidth;
}

void ArenaLayout::FillNavigation(Engine::NavMeshGeometry &geometry) const {
    const float x = floorHalfExtents.x;
    const float z = floorHalfExtents.y;
    geometry.AddQuad({-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z});
    for (const Ramp &ramp : ramps) {
        glm::vec3 c[4];
        RampCorners(ramp, c);
        geometry.AddQuad(c[0], c[1], c[2], c[3]);
    }
    for (const Box &box : walls) geometry.AddObstacle(box.center, box.halfExtents, box.yaw);
    for (const Box &box : obstacles) geometry.AddObstacle(box.center, box.halfExtents, box.yaw);
}

// Spawners keep their file order, because the bootstrap pairs each with its template by index.
ArenaLayout ArenaLayout::Load(const std::string &path) {
    ArenaLayout layout;
    const std::optional<Json> json = TuningLoader::ParseObject(path);
    if (!json) return layout; // an empty floor
    const TuningReader in(*json, path);
    in.Read("name", layout.name);
    in.Read("floorHalfExtents", layout.floorHalfExtents, kSize);
    layout.walls = Boxes(in, "walls");
    layout.obstacles = Boxes(in, "obstacles");
    for (const TuningReader &r : in.Elements("ramps")) {
        Ramp ramp;
        r.Read("start", ramp.start);
        r.Read("width", ramp.width, kSize);
        r.Read("length", ramp.length, kSize);
        r.Read("height", ramp.height, kSize);
        r.Read("yaw", ramp.yaw);
        layout.ramps.push_back(ramp);
    }
    for (const TuningReader &s : in.Elements("spawners")) {
        Spawner spawner;
        s.Read("position", spawner.position);
        s.Read("pickups", spawner.pickups);
        layout.spawners.push_back(spawner);
    }
    return layout;
}

} // namespace Zindar::Content

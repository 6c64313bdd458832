/*
 * Turns a layout file into plain data and derives from it the shapes that spawning and navigation
 * need. Load fills the fields once; KeepOut, FillNavigation and the area lookups then only read
 * them. Headings go through Forward or the same turn about the y axis, so footprints, ramps and
 * flame zones agree on where a yaw points. Area numbers come from positions in the hazard lists,
 * so reordering or inserting a hazard renumbers the ones behind it.
 */
#include "content/ArenaLayout.h"

#include "content/TuningLoader.h"
#include "content/TuningReader.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshGeometry.h"

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>

namespace Zindar::Content {

namespace {

using Json = nlohmann::json;

// Sizes of solids and ramps; a zero or negative one leaves a shape with no inside.
constexpr FloatRange kSize = FloatRange::Above(0.0f);

// Every element gives one box, in file order, starting from the struct's defaults, so a member
// that Read leaves alone keeps them.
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

// Ground coordinates keep z in the vector's y, as floorHalfExtents does.
glm::vec2 Flat(glm::vec3 v) { return {v.x, v.z}; }

// Yaw 0 gives (0, 0, 1) and yaw 90 gives (1, 0, 0).
glm::vec3 Forward(float yawDegrees) {
    const float yaw = glm::radians(yawDegrees);
    return {std::sin(yaw), 0.0f, std::cos(yaw)};
}

// The flame's zone, in front of the nozzle: its centre on the floor.
glm::vec3 FlameZoneCenter(const ArenaLayout::Flamethrower &f) {
    // A flame of length 8 is centred 0.7 + 4 = 4.7 units ahead, so its zone runs from 0.7 to 8.7
    // and starts where the nozzle's solid base ends.
    return f.position + Forward(f.yaw) * (ArenaLayout::kNozzleHalfSize + f.length * 0.5f);
}

} // namespace

int ArenaLayout::SawBladeArea(std::size_t index) const {
    // Numbering starts at 1 because 0 means no area.
    const std::size_t area = 1 + index;
    return index < sawBlades.size() && area <= Engine::NavArea::kMaxArea ? static_cast<int>(area) : 0;
}

int ArenaLayout::FlamethrowerArea(std::size_t index) const {
    // Flamethrowers continue after the last blade: with three blades the first flamethrower gets
    // area 4.
    const std::size_t area = 1 + sawBlades.size() + index;
    return index < flamethrowers.size() && area <= Engine::NavArea::kMaxArea ? static_cast<int>(area) : 0;
}

// Replaces whatever the vector held. Each footprint is a centre, half sizes across and along the
// heading, and a yaw in degrees.
void ArenaLayout::KeepOut(std::vector<Quorv::Zindar::Game::PlayArea::Footprint> &footprints) const {
    footprints.clear();
    for (const Ramp &ramp : ramps) {
        // A ramp's start is its low edge, so the middle lies half a length further on.
        const glm::vec3 center = ramp.start + Forward(ramp.yaw) * (ramp.length * 0.5f);
        footprints.push_back({Flat(center), {ramp.width * 0.5f, ramp.length * 0.5f}, ramp.yaw});
    }
    // The disc stands along the blade's right direction, so the radius goes in the first half size
    // and the slot's narrow width in the second.
    for (const SawBlade &blade : sawBlades)
        footprints.push_back({Flat(blade.position), {blade.radius, kSlotHalfWidth}, blade.yaw});
    for (const Barrel &barrel : barrels) footprints.push_back({Flat(barrel.position), {0.5f, 0.5f}, 0.0f});
    // Two footprints each, since the nozzle and the zone ahead of it differ in width.
    for (const Flamethrower &f : flamethrowers) {
        footprints.push_back({Flat(f.position), glm::vec2(kNozzleHalfSize), f.yaw});
        footprints.push_back({Flat(FlameZoneCenter(f)), {f.width * 0.5f, f.length * 0.5f}, f.yaw});
    }
}

void ArenaLayout::RampCorners(const Ramp &ramp, glm::vec3 corners[4]) {
    // At yaw 0, a 4 by 8 ramp of height 2 starting at the origin gives (-2, 0, 0), (-2, 2, 8), (2,
    // 2, 8) and (2, 0, 0). Length is measured along the floor, not up the slope.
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
    // The corners run in the same order as those from RampCorners, which makes both surfaces face
    // up; reversing one would turn it over.
    geometry.AddQuad({-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z});
    for (const Ramp &ramp : ramps) {
        glm::vec3 c[4];
        RampCorners(ramp, c);
        geometry.AddQuad(c[0], c[1], c[2], c[3]);
    }
    for (const Box &box : walls) geometry.AddObstacle(box.center, box.halfExtents, box.yaw);
    for (const Box &box : obstacles) geometry.AddObstacle(box.center, box.halfExtents, box.yaw);
    // A car is about a unit either side of its path: the costed stretch
    // reaches that far past a blade's slot and a flame's zone.
    constexpr float kCarHalfWidth = 1.2f;
    for (std::size_t i = 0; i < sawBlades.size(); ++i) {
        const SawBlade &blade = sawBlades[i];
        // Area 0 adds no costed stretch. A default blade gets half sizes of 2.4 along its cut and
        // 1.6 across it.
        if (const int area = SawBladeArea(i))
            geometry.AddArea(blade.position, {blade.radius + kCarHalfWidth, 1.0f, kSlotHalfWidth + kCarHalfWidth},
                             blade.yaw, area);
    }
    for (std::size_t i = 0; i < flamethrowers.size(); ++i) {
        const Flamethrower &f = flamethrowers[i];
        // The position is the nozzle's base, so the solid is raised by half its height to stand on
        // the floor. It is added even when the flame gets no area.
        geometry.AddObstacle(f.position + glm::vec3(0.0f, kNozzleHeight * 0.5f, 0.0f),
                             {kNozzleHalfSize, kNozzleHeight * 0.5f, kNozzleHalfSize}, f.yaw);
        if (const int area = FlamethrowerArea(i))
            geometry.AddArea(FlameZoneCenter(f), {f.width * 0.5f + kCarHalfWidth, 1.0f, f.length * 0.5f}, f.yaw, area);
    }
}

ArenaLayout ArenaLayout::Load(const std::string &path) {
    ArenaLayout layout;
    const std::optional<Json> json = TuningLoader::ParseObject(path);
    // Without a parsed object the struct's defaults are the result, with every list empty.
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
    for (const TuningReader &b : in.Elements("sawBlades")) {
        SawBlade blade;
        b.Read("position", blade.position);
        b.Read("yaw", blade.yaw);
        b.Read("activeHeight", blade.activeHeight);
        b.Read("radius", blade.radius, kSize);
        layout.sawBlades.push_back(blade);
    }
    for (const TuningReader &b : in.Elements("barrels")) {
        Barrel barrel;
        b.Read("position", barrel.position);
        layout.barrels.push_back(barrel);
    }
    for (const TuningReader &f : in.Elements("flamethrowers")) {
        Flamethrower flamethrower;
        f.Read("position", flamethrower.position);
        f.Read("yaw", flamethrower.yaw);
        // With no flameZone child the flame keeps its default size and damage. A damage of 0 is
        // accepted, unlike a size of 0.
        if (const std::optional<TuningReader> zone = f.Child("flameZone")) {
            zone->Read("length", flamethrower.length, kSize);
            zone->Read("width", flamethrower.width, kSize);
            zone->Read("height", flamethrower.height, kSize);
            zone->Read("damage", flamethrower.damage, FloatRange::AtLeast(0.0f));
        }
        layout.flamethrowers.push_back(flamethrower);
    }
    // Hazards over the limit stay in the layout and only lose their area. Blades are numbered
    // first, so flamethrowers are the first to go without.
    if (layout.sawBlades.size() + layout.flamethrowers.size() > static_cast<std::size_t>(Engine::NavArea::kMaxArea))
        Engine::Log::Error("{}: more than {} saw blades and flamethrowers; bots do not see the ones past that", path,
                           Engine::NavArea::kMaxArea);
    return layout;
}

} // namespace Zindar::Content

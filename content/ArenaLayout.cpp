#include "content/ArenaLayout.h"

#include "content/TuningLoader.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshGeometry.h"

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

namespace Zindar::Content {

namespace {

using Json = nlohmann::json;

glm::vec3 Vec3(const Json &j, glm::vec3 fallback) {
    if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
        return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

float Number(const Json &object, const char *key, float fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<float>() : fallback;
}

std::vector<ArenaLayout::Box> Boxes(const Json &json, const char *key) {
    std::vector<ArenaLayout::Box> boxes;
    auto it = json.find(key);
    if (it == json.end() || !it->is_array()) return boxes;
    for (const Json &b : *it) {
        if (!b.is_object()) continue;
        ArenaLayout::Box box;
        box.center = Vec3(b.value("center", Json()), box.center);
        box.halfExtents = Vec3(b.value("halfExtents", Json()), box.halfExtents);
        box.yaw = Number(b, "yaw", 0.0f);
        boxes.push_back(box);
    }
    return boxes;
}

} // namespace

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

ArenaLayout ArenaLayout::Load(const std::string &path) {
    ArenaLayout layout;
    const std::optional<std::string> text = TuningLoader::ReadText(path);
    if (!text) return layout;
    const Json json = Json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Engine::Log::Error("{}: not a JSON object; the arena is an empty floor", path);
        return layout;
    }
    layout.name = json.value("name", std::string());
    if (auto it = json.find("floorHalfExtents"); it != json.end() && it->is_array() && it->size() == 2)
        layout.floorHalfExtents = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    layout.walls = Boxes(json, "walls");
    layout.obstacles = Boxes(json, "obstacles");
    if (auto it = json.find("ramps"); it != json.end() && it->is_array()) {
        for (const Json &r : *it) {
            Ramp ramp;
            ramp.start = Vec3(r.value("start", Json()), ramp.start);
            ramp.width = Number(r, "width", ramp.width);
            ramp.length = Number(r, "length", ramp.length);
            ramp.height = Number(r, "height", ramp.height);
            ramp.yaw = Number(r, "yaw", ramp.yaw);
            layout.ramps.push_back(ramp);
        }
    }
    if (auto it = json.find("spawners"); it != json.end() && it->is_array()) {
        for (const Json &s : *it) {
            Spawner spawner;
            spawner.position = Vec3(s.value("position", Json()), spawner.position);
            if (auto p = s.find("pickups"); p != s.end() && p->is_array())
                for (const Json &name : *p)
                    if (name.is_string()) spawner.pickups.push_back(name.get<std::string>());
            layout.spawners.push_back(spawner);
        }
    }
    return layout;
}

} // namespace Zindar::Content

#include "content/CarTemplates.h"

#include "content/TuningLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/fx/TrailRenderer.h"
#include "fx/AudioPlayer.h"
#include "fx/TrailManager.h"

#include <nlohmann/json.hpp>

namespace Zindar::Content {

using namespace Quorv::Zindar;

namespace {

using Json = nlohmann::json;

glm::vec3 Vec3(const Json &object, const char *key, glm::vec3 fallback, const std::string &path) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
        !(*it)[2].is_number()) {
        Engine::Log::Error("{}: '{}' must be three numbers; keeping its default", path, key);
        return fallback;
    }
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

template <typename T> void Read(const Json &object, const char *key, T &value, const std::string &path) {
    TuningLoader::Read(object, key, value, path);
}

Game::Car::Type TypeNamed(const std::string &name, const std::string &path) {
    static const char *kNames[] = {"Angkot", "Bus", "Foodtruck", "Jeep", "Sedan", "TukTuk"};
    for (int i = 0; i < 6; ++i)
        if (name == kNames[i]) return static_cast<Game::Car::Type>(i);
    Engine::Log::Error("{}: unknown car type '{}'; using Angkot", path, name);
    return Game::Car::Type::Angkot;
}

} // namespace

Tuning::CarData CarTemplates::LoadCarData(const std::string &path, const Clips &clips, Game::Car::Type &type) {
    Tuning::CarData::Values v;
    v.explodeClip = clips.explode;
    v.engineIdleClip = clips.engineIdle;
    v.engineRunClip = clips.engineRun;
    v.driftingClip = clips.drifting;
    type = Game::Car::Type::Angkot;
    const std::optional<Json> parsed = TuningLoader::ParseObject(path);
    if (!parsed) return Tuning::CarData(v);
    const Json &json = *parsed;
    std::string guid;
    Read(json, "guid", guid, path);
    v.guid = Quorv::GamedevKit::Core::SerializableGuid(guid);
    Read(json, "name", v.name, path);
    std::string typeName = "Angkot";
    Read(json, "type", typeName, path);
    type = TypeNamed(typeName, path);
    Read(json, "price", v.price, path);
    Read(json, "maxHealth", v.maxHealth, path);
    Read(json, "maxArmor", v.maxArmor, path);
    if (auto it = json.find("stat"); it != json.end() && it->is_object()) {
        Read(*it, "speed", v.stat.speed, path);
        Read(*it, "agility", v.stat.agility, path);
        Read(*it, "defense", v.stat.defense, path);
    }
    v.hitboxCenter = Vec3(json, "hitboxCenter", v.hitboxCenter, path);
    v.hitboxSize = Vec3(json, "hitboxSize", v.hitboxSize, path);
    if (auto it = json.find("hitboxZones"); it != json.end() && it->is_array()) {
        std::vector<Tuning::CarData::Zone> zones;
        for (const Json &z : *it)
            if (z.is_object()) zones.emplace_back(z.value("angle", 180.0f), z.value("multiplier", 1.0f));
        if (!zones.empty()) v.hitboxZones = zones;
    }
    Read(json, "power", v.power, path);
    Read(json, "topSpeed", v.topSpeed, path);
    Read(json, "turnRate", v.turnRate, path);
    Read(json, "driftHandling", v.driftHandling, path);
    Read(json, "driftRotationTarget", v.driftRotationTarget, path);
    Read(json, "driftTurnRateMultiplier", v.driftTurnRateMultiplier, path);
    Read(json, "ramDamage", v.ramDamage, path);
    Read(json, "ramForce", v.ramForce, path);
    return Tuning::CarData(v);
}

std::unique_ptr<Engine::Prefab> CarTemplates::MakePrefab(const std::string &name, int poolId,
                                                         const Tuning::CarData &data, Game::Car::Type type) {
    return std::make_unique<Engine::Prefab>(name, [name, poolId, data, type](Engine::World &w,
                                                                             Engine::Transform *parent) {
        Engine::GameObject *root = w.CreateGameObject(name, parent);
        const glm::vec3 size = data.HitboxSize();
        Engine::GameObject *body = w.CreateGameObject("Body", &root->GetTransform());
        body->GetTransform().SetLocalPosition({0.0f, size.y * 0.5f + 0.2f, 0.0f});
        body->GetTransform().SetLocalScale(size);

        Game::Car::Authored authored;
        authored.data = data;
        authored.type = type;
        Engine::GameObject *socket = w.CreateGameObject("AttachmentSocket", &root->GetTransform());
        socket->GetTransform().SetLocalPosition({0.0f, size.y + 0.2f, 0.0f});
        authored.attachmentSocket = &socket->GetTransform();
        const float wheelX = size.x * 0.5f;
        const float wheelZ = size.z * 0.35f;
        for (int side = -1; side <= 1; side += 2) {
            Engine::GameObject *steering = w.CreateGameObject("Steering", &root->GetTransform());
            steering->GetTransform().SetLocalPosition({side * wheelX, 0.35f, wheelZ});
            Engine::GameObject *front = w.CreateGameObject("FrontTire", &steering->GetTransform());
            authored.frontTires.push_back(&front->GetTransform());
            Engine::GameObject *back = w.CreateGameObject("BackTire", &root->GetTransform());
            back->GetTransform().SetLocalPosition({side * wheelX, 0.35f, -wheelZ});
            authored.backTires.push_back(&back->GetTransform());
        }
        std::vector<Engine::TrailRenderer *> trails;
        for (Engine::Transform *back : authored.backTires) {
            Engine::GameObject *trail = w.CreateGameObject("SkidTrail", back);
            trails.push_back(trail->AddComponent<Engine::TrailRenderer>());
        }
        root->AddComponent<Engine::AudioSource>()->SetSpatial(true);
        root->AddComponent<Audio::AudioPlayer>();
        root->AddComponent<VFX::TrailManager>()->SetTrails(trails);
        Game::Car *car = root->AddComponent<Game::Car>();
        car->SetId(poolId);
        car->SetAuthored(std::move(authored));
        return root;
    });
}

} // namespace Zindar::Content

/*
 * Reads car tuning files, drops cars with a repeated identifier and makes each car's prefab.
 * LoadCarData gives the data and type that MakePrefab later captures, and DistinctCars works on
 * the loaded list as a whole. Loading begins from values that already make a complete car, so a
 * broken file still yields one. The prefab's recipe derives body, socket and wheel places from the
 * hitbox size, so changing that size in a tuning file moves them all.
 */
#include "content/CarTemplates.h"

#include "content/EffectEmitters.h"
#include "content/TuningLoader.h"
#include "content/TuningReader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/fx/TrailRenderer.h"
#include "fx/AudioPlayer.h"
#include "fx/TrailManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace Zindar::Content {

using namespace Quorv::Zindar;

namespace {

using Json = nlohmann::json;

// Amounts, forces and rates of a car; a negative one would drive or hit backwards.
constexpr FloatRange kNotNegative = FloatRange::AtLeast(0.0f);

// The index of the matching name is cast to the type, so the list must keep the enum's order and
// length. Matching is case-sensitive: "bus" is unknown and becomes Angkot.
Game::Car::Type TypeNamed(const std::string &name, const std::string &path) {
    static const char *kNames[] = {"Angkot", "Bus", "Foodtruck", "Jeep", "Sedan", "TukTuk"};
    for (int i = 0; i < 6; ++i)
        if (name == kNames[i]) return static_cast<Game::Car::Type>(i);
    Engine::Log::Error("{}: unknown car type '{}'; using Angkot", path, name);
    return Game::Car::Type::Angkot;
}

} // namespace

// The clips, the type and a fallback name are set before parsing, so both results are usable even
// when the file can't be read.
Tuning::CarData CarTemplates::LoadCarData(const std::string &path, const Clips &clips, Game::Car::Type &type) {
    Tuning::CarData::Values v;
    v.explodeClip = clips.explode;
    v.engineIdleClip = clips.engineIdle;
    v.engineRunClip = clips.engineRun;
    v.driftingClip = clips.drifting;
    type = Game::Car::Type::Angkot;
    // A path ending in jeep.json gives "jeep" until the file's own name replaces it.
    v.name = std::filesystem::path(path).stem().string(); // a car is never shown nameless
    const std::optional<Json> parsed = TuningLoader::ParseObject(path);
    if (!parsed) return Tuning::CarData(v);
    const TuningReader in(*parsed, path);
    std::string guid;
    if (in.Read("guid", guid)) {
        // Tested first: the text constructor throws on a malformed identifier.
        Quorv::GamedevKit::Core::GuidValue value;
        if (Quorv::GamedevKit::Core::GuidValue::TryParse(guid, value))
            v.guid = Quorv::GamedevKit::Core::SerializableGuid(guid);
        else
            Engine::Log::Error("{}: member 'guid' must be 32 hex digits (3f2504e0-4f89-11d3-9a0c-0305e82c3301), "
                               "got '{}'; keeping none",
                               path, guid);
    }
    in.Read("name", v.name);
    // A file without a type gets Angkot quietly; only an unknown name is logged.
    std::string typeName = "Angkot";
    in.Read("type", typeName);
    type = TypeNamed(typeName, path);
    in.Read("price", v.price, IntRange::AtLeast(0));
    in.Read("maxHealth", v.maxHealth, FloatRange::Above(0.0f)); // a car at 0 would be wrecked on arrival
    in.Read("maxArmor", v.maxArmor, kNotNegative);
    if (const std::optional<TuningReader> stat = in.Child("stat")) {
        stat->Read("speed", v.stat.speed, IntRange::AtLeast(0));
        stat->Read("agility", v.stat.agility, IntRange::AtLeast(0));
        stat->Read("defense", v.stat.defense, IntRange::AtLeast(0));
    }
    in.Read("hitboxCenter", v.hitboxCenter);
    in.Read("hitboxSize", v.hitboxSize, FloatRange::Above(0.0f));
    std::vector<Tuning::CarData::Zone> zones;
    for (const TuningReader &z : in.Elements("hitboxZones")) {
        // A zone that gives neither member covers the full 180 degrees to either side and leaves
        // damage unscaled.
        Tuning::CarData::Zone zone(180.0f, 1.0f);
        z.Read("angle", zone.angle, FloatRange::From(0.0f, 180.0f)); // either side of straight ahead
        z.Read("multiplier", zone.multiplier, kNotNegative);
        zones.push_back(zone);
    }
    // Zones from the file replace the default set as a whole, in file order; an absent or empty
    // list keeps the defaults.
    if (!zones.empty()) v.hitboxZones = zones;
    in.Read("power", v.power, kNotNegative);
    in.Read("topSpeed", v.topSpeed, FloatRange::Above(0.0f));
    in.Read("turnRate", v.turnRate, kNotNegative);
    in.Read("driftHandling", v.driftHandling, kNotNegative);
    // Unlike the car's other rates this one is signed, so a negative angle is valid.
    in.Read("driftRotationTarget", v.driftRotationTarget, FloatRange::From(-180.0f, 180.0f)); // degrees
    in.Read("driftTurnRateMultiplier", v.driftTurnRateMultiplier, kNotNegative);
    in.Read("ramDamage", v.ramDamage, kNotNegative);
    in.Read("ramForce", v.ramForce, kNotNegative);
    return Tuning::CarData(v);
}

// Identifiers A, B, A give indices 0 and 1, and the third car is logged as a repeat of the first.
// The result indexes both cars and any list kept in the same order.
std::vector<std::size_t> CarTemplates::DistinctCars(const std::vector<Tuning::CarData> &cars,
                                                    const std::vector<std::string> &paths) {
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        // Comparing with the kept cars is enough, since a car left out shares its identifier with
        // one of them.
        const auto same =
            std::find_if(kept.begin(), kept.end(), [&](std::size_t k) { return cars[k].Guid() == cars[i].Guid(); });
        if (same == kept.end()) {
            kept.push_back(i);
            continue;
        }
        const std::string guid = cars[i].Guid().ToString();
        // The path list may be shorter than the car list, so each lookup is checked and falls back
        // to a general wording.
        Engine::Log::Error("{}: car identifier '{}' is already the identifier of {}; this car is left out of the game",
                           i < paths.size() ? paths[i] : "a car", guid.empty() ? "none" : guid,
                           *same < paths.size() ? paths[*same] : "another car");
    }
    return kept;
}

std::unique_ptr<Engine::Prefab> CarTemplates::MakePrefab(const std::string &name, int poolId,
                                                         const Tuning::CarData &data, Game::Car::Type type) {
    // The recipe can outlive this call, so it holds its own copies of the name, id, data and type.
    return std::make_unique<Engine::Prefab>(
        name, [name, poolId, data, type](Engine::World &world, Engine::Transform *parent) {
            Engine::GameObject *root = world.CreateGameObject(name, parent);
            const glm::vec3 size = data.HitboxSize();
            Engine::GameObject *body = world.CreateGameObject("Body", &root->GetTransform());
            // The body is raised 0.2 off the ground: a height of 1.5 puts its centre at 0.95 and
            // its top at 1.7, which is where the socket goes.
            body->GetTransform().SetLocalPosition({0.0f, size.y * 0.5f + 0.2f, 0.0f});
            // The scale is on the body alone; on the root it would stretch the wheels and the
            // socket too.
            body->GetTransform().SetLocalScale(size);

            Game::Car::Authored authored;
            authored.data = data;
            authored.type = type;
            Engine::GameObject *socket = world.CreateGameObject("AttachmentSocket", &root->GetTransform());
            socket->GetTransform().SetLocalPosition({0.0f, size.y + 0.2f, 0.0f});
            authored.attachmentSocket = &socket->GetTransform();
            // Wheels sit at the full half width and at 35% of the length from the middle: a car 2
            // wide and 4 long has them at 1.0 to the side and 1.4 ahead and behind.
            const float wheelX = size.x * 0.5f;
            const float wheelZ = size.z * 0.35f;
            // Runs twice, for -1 and +1, so each tyre list holds the -x side first.
            for (int side = -1; side <= 1; side += 2) {
                // The front tyre hangs from its own steering node, so the node can turn without
                // changing the tyre's local rotation. Back tyres don't steer and hang straight
                // from the root.
                Engine::GameObject *steering = world.CreateGameObject("Steering", &root->GetTransform());
                steering->GetTransform().SetLocalPosition({side * wheelX, 0.35f, wheelZ});
                Engine::GameObject *front = world.CreateGameObject("FrontTire", &steering->GetTransform());
                authored.frontTires.push_back(&front->GetTransform());
                Engine::GameObject *back = world.CreateGameObject("BackTire", &root->GetTransform());
                back->GetTransform().SetLocalPosition({side * wheelX, 0.35f, -wheelZ});
                authored.backTires.push_back(&back->GetTransform());
            }
            std::vector<Engine::TrailRenderer *> trails;
            // One trail per back tyre, parented to it so that the trail moves with the wheel.
            for (Engine::Transform *back : authored.backTires) {
                Engine::GameObject *trail = world.CreateGameObject("SkidTrail", back);
                trails.push_back(trail->AddComponent<Engine::TrailRenderer>());
            }
            // engine and drift loops: loud for the user's own car, a murmur across the arena
            auto *engine = root->AddComponent<Engine::AudioSource>();
            engine->SetSpatial(true);
            engine->SetDistances(4.0f, 60.0f);
            engine->SetVolume(0.6f); // every car loops at once; music and hits stay above them
            root->AddComponent<Audio::AudioPlayer>();
            root->AddComponent<VFX::TrailManager>()->SetTrails(trails);
            // Must come before authored is moved into the car below, which leaves its tyre lists
            // unusable here.
            EffectEmitters::AddCarEffects(world, *root, size, authored);
            Game::Car *car = root->AddComponent<Game::Car>();
            car->SetId(poolId);
            // Hands the car its data together with pointers to the child transforms made above,
            // which belong to this same object tree.
            car->SetAuthored(std::move(authored));
            return root;
        });
}

} // namespace Zindar::Content

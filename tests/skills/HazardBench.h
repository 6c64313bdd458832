#pragma once

#include "content/ArenaLayout.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "skills/EnvironmentSawBladeData.h"
#include "skills/ExplosiveBarrelData.h"
#include "skills/FlamethrowerData.h"

#include <memory>
#include <vector>

namespace Quorv::Zindar::Game {
class EnvironmentSawBlade;
class ExplosiveBarrel;
} // namespace Quorv::Zindar::Game
namespace Quorv::Zindar::VFX {
class Flamethrower;
}

namespace Zindar::Testing {

using namespace Quorv::Zindar;

// The hazards alone on a bare floor with records of a test's own: their
// templates in a pool manager, the tween runner, physics with the game's
// layers and a navigation mesh with each blade's and flame's area, and
// probes that report every damage reaching them with the time it came.
class HazardBench {
public:
    struct Options {
        Tuning::EnvironmentSawBladeData sawBlade;
        Tuning::ExplosiveBarrelData barrel;
        Tuning::FlamethrowerData flamethrower;
        Content::ArenaLayout::SawBlade bladeSite{}; // at the origin
        Content::ArenaLayout::Flamethrower flameSite{{-15.0f, 0.0f, 0.0f}};
    };
    struct Hit {
        double time; // seconds of play
        float value;
    };

    static constexpr int kBladeArea = 1;
    static constexpr int kFlameArea = 2;

    HazardBench() : HazardBench(Options{}) {}
    explicit HazardBench(const Options &options);
    ~HazardBench();

    Engine::World world;

    // A fresh blade at the blade site: its cycle starts now.
    Game::EnvironmentSawBlade &SpawnBlade();
    Game::ExplosiveBarrel &SpawnBarrel(glm::vec3 position);
    // A barrel's blast of the record's damage and force, of `radius`.
    void SpawnBlast(glm::vec3 position, float radius);
    // The flamethrower at the flame site, counting from its first frame.
    VFX::Flamethrower &BuildFlamethrower();
    // A static receiver at `position` that records every damage it gets.
    const std::vector<Hit> &AddProbe(glm::vec3 position);

    double Now() const { return world.TimeSinceStart(); }
    void Frames(int count) { world.RunFrames(count); }
    void Simulate(float seconds) { world.RunSeconds(seconds); }
    int Active(int poolId) const; // instances of a template in play
    const Engine::NavMesh &Navigation() const { return _navMesh; }

    enum Template : int { kSawBlade, kBarrelExplosion, kBarrel };

private:
    Options _options;
    std::unique_ptr<Engine::PhysicsWorld> _physics;
    Engine::NavMesh _navMesh;
    std::vector<std::unique_ptr<Engine::Prefab>> _prefabs;
    std::vector<std::unique_ptr<std::vector<Hit>>> _probes;
};

} // namespace Zindar::Testing

#pragma once

#include "match/GameModeData.h"
#include "combat/CarLibrary.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class NavMesh;
class Prefab;
class World;
} // namespace Engine
namespace Quorv::Zindar::Managers {
class GameManager;
class PoolManager;
} // namespace Quorv::Zindar::Managers

namespace Zindar::Content {

// Puts the game into a world: tuning read from the content folder, the
// templates of the pool manager, the two scenes, and the managers.
class GameBootstrap {
public:
    struct Options {
        std::string nickname = "Player";
        int playerCount = 0;          // 0: the tuning's
        float durationSeconds = 0.0f; // 0: the tuning's
    };

    GameBootstrap(Engine::World &world, const Options &options);
    ~GameBootstrap();

    Quorv::Zindar::Managers::GameManager *Manager() const { return _manager; }
    const Quorv::Zindar::Tuning::GameModeData &GameMode() const { return _gameMode; }

private:
    Engine::World &_world;
    Quorv::Zindar::Tuning::GameModeData _gameMode;
    Quorv::Zindar::Tuning::CarLibrary _carLibrary;
    std::vector<std::unique_ptr<Engine::Prefab>> _prefabs;
    std::unique_ptr<Engine::NavMesh> _navMesh;
    std::string _nickname;
    Quorv::Zindar::Managers::GameManager *_manager = nullptr;
    Quorv::Zindar::Managers::PoolManager *_pools = nullptr;
};

} // namespace Zindar::Content

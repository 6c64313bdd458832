#pragma once

#include "combat/Car.h"
#include "combat/CarLibrary.h"
#include "combat/Pawn.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"
#include "match/GameManager.h"
#include "match/GameModeData.h"
#include "match/LevelController.h"
#include "match/PlayArea.h"
#include "match/Player.h"
#include "pooling/PoolManager.h"

#include <string>
#include <vector>

namespace Zindar::Testing {

using namespace Quorv::Zindar;

// A world with the pool and game managers, two car templates, a pawn
// template, an empty main-menu scene and a flat arena with navigation, and
// seams that record what the match flow asks of the other managers.
class MatchTestContext {
public:
    struct Options {
        int playerCount = 4;
        float modeSeconds = 300.0f;
        float respawnDuration = 5.0f;
        std::vector<float> carChances{1.0f, 1.0f};
        std::vector<int> coinRewards{100, 50, 25};
        std::string botNames = "Ada\nBo\nCy\nDee\nEve\nFin\nGus\nHal\nIvy\nJo";
        std::string nickname = "Tester";
    };

    MatchTestContext() : MatchTestContext(Options{}) {}
    explicit MatchTestContext(const Options &options);
    ~MatchTestContext();

    Engine::World world;
    Tuning::GameModeData gameMode;
    Tuning::CarLibrary carLibrary;
    Managers::GameManager *manager = nullptr;
    Managers::PoolManager *pools = nullptr;
    std::vector<std::string> calls; // names of the seams called, in order
    std::string nickname;
    Managers::MatchSeams::Then pendingCountIn; // set when holdCountIn is on
    bool holdCountIn = false;

    Game::Car *CarTemplate(int i) const { return _carTemplates[static_cast<std::size_t>(i)]; }
    Game::Pawn *PawnTemplate() const { return _pawnTemplate; }

    // Main menu -> arena -> count-in -> match running.
    void StartMatch();
    void Frames(int count) { world.RunFrames(count); }
    void Seconds(float seconds) { world.RunSeconds(seconds); }
    int CountCalls(const std::string &name) const;
    Players::Player *Player(int id) const { return manager->GetPlayer(id); }

private:
    Engine::NavMesh _navMesh;
    std::vector<Engine::Prefab> _prefabs;
    std::vector<Game::Car *> _carTemplates;
    Game::Pawn *_pawnTemplate = nullptr;
};

} // namespace Zindar::Testing

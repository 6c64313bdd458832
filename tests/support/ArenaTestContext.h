#pragma once

#include "combat/Car.h"
#include "combat/Pawn.h"
#include "content/GameBootstrap.h"
#include "engine/core/World.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "support/FixtureContent.h"

#include <memory>
#include <string>

namespace Zindar::Testing {

using namespace Quorv::Zindar;

// The real game in a world, in the small test arena: a match of a few
// participants running, with helpers to place pawns and let time pass.
class ArenaTestContext {
public:
    struct Options {
        int players = 4;
        float duration = 600.0f;
        std::string arena = "test_arena.json";
        bool botsThink = false;                     // bots keep still unless a test wants them to play
        const Content::Art::ArtBook *art = nullptr; // dresses the copies as a window would; outlives the context
        // the game's touch controls take the user's pawn; off, tests steer it themselves
        bool controlsDrive = false;
        bool music = false; // the music and ambience loops, for tests that listen to them
    };

    ArenaTestContext() : ArenaTestContext(Options{}) {}
    explicit ArenaTestContext(const Options &options);
    ~ArenaTestContext();

    Zindar::Testing::FixtureContent fixtureContent; // first: read before anything loads
    Engine::World world;
    std::unique_ptr<Content::GameBootstrap> game;

    Managers::GameManager &Manager() const { return *game->Manager(); }
    Players::Player &Participant(int id) const { return *Manager().GetPlayer(id); }
    Game::Pawn &PawnOf(int id) const { return *Participant(id).CurrentPawn(); }
    Game::Pawn *PawnTemplate() const;
    Game::Car *CarTemplate(int index) const;

    // Takes the participant's pawn back and spawns a fresh one at `position`
    // facing `yawDegrees`, with car `carIndex` of the library.
    Game::Pawn &PlacePawn(int id, glm::vec3 position, float yawDegrees, int carIndex = 4);
    void Simulate(float seconds) { world.RunSeconds(seconds); }
    void Frames(int count) { world.RunFrames(count); }
    float Speed(int id) const;
};

} // namespace Zindar::Testing

#pragma once

#include "bots/Bot.h"
#include "combat/Damage.h"
#include "combat/PhysicsBody.h"
#include "engine/core/Transform.h"
#include "support/ArenaTestContext.h"

#include <glm/geometric.hpp>

namespace Zindar::Testing {

// The test arena with three participants whose bots do not think: a test
// places the pawns, asks a node of bot 1 to decide and reads what it wrote.
struct BotArena {
    static ArenaTestContext::Options ThreePawns() {
        ArenaTestContext::Options options;
        options.players = 3;
        return options;
    }

    ArenaTestContext arena{ThreePawns()};

    Players::Bot &Bot() const { return dynamic_cast<Players::Bot &>(arena.Participant(1)); }
    Quorv::GamedevKit::DataStructures::DynamicDictionary<std::string> &Blackboard() const {
        return *Bot().Blackboard();
    }
    // Where a pawn's detector and hitbox see it: its sphere, not its node.
    glm::vec3 BodyOf(int id) const {
        return arena.PawnOf(id).GetMovement().GetPhysicsBody()->GetTransform()->Position();
    }
    glm::vec3 NodeOf(int id) const { return arena.PawnOf(id).GetTransform()->Position(); }
    // A hazard's lethal hit: the pawn despawns and the bot, dead, has none
    // until it respawns.
    void KillBot() {
        arena.PawnOf(1).GetHealth().AddDamage(Game::Damage(-1, Game::Damage::Source::Environment, 10000.0f));
        arena.Simulate(0.1f); // applied in the pawn's next physics step
    }
    // Every pawn out of the others' way, then the physics settles once so
    // the detectors hold what is near.
    void Place(glm::vec3 bot, float botYaw, glm::vec3 user, glm::vec3 other) {
        arena.PlacePawn(1, bot, botYaw);
        arena.PlacePawn(0, user, 0.0f);
        arena.PlacePawn(2, other, 0.0f);
        arena.Simulate(0.1f);
    }
};

} // namespace Zindar::Testing

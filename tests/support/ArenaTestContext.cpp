/*
 * Starts the game through its own bootstrap, passes the menu and loads the arena, so that a
 * finished constructor means a match in play. The helpers then work on participants by id, with 0
 * as the user and bots after it.
 */
#include "support/ArenaTestContext.h"

#include "bots/Bot.h"
#include "combat/PhysicsBody.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Rigidbody.h"
#include "support/ReachMenu.h"
#include "ui/UIManager.h"

#include <stdexcept>

namespace Zindar::Testing {

ArenaTestContext::ArenaTestContext(const Options &options) {
    Engine::Log::SetQuiet(true);
    Content::MatchSettings boot;
    boot.standInNickname = "Tester";
    boot.players = options.players;
    boot.duration = options.duration;
    boot.arena = options.arena;
    game = std::make_unique<Content::GameBootstrap>(world, boot,
                                                    Content::GameBootstrap::Presentation{options.art, options.music});
    game->Interface()->SetUserDrives(options.controlsDrive);
    ReachMenu(world, Manager());
    // Car 4 is also PlacePawn's default, so placing the user anew keeps the same car unless a test
    // asks for another. It is chosen before the game scene loads.
    Manager().GetPlayer(0)->SetCar(CarTemplate(4));
    Manager().LoadGameScene();
    // the cover lifts and the count-in runs before play
    for (int i = 0; i < 600 && Manager().CurrentState() != Managers::GameManager::State::Game; ++i)
        world.Tick(Engine::World::kHeadlessFrameTime);
    if (Manager().CurrentState() != Managers::GameManager::State::Game)
        throw std::runtime_error("the match did not start in the test arena");
    // The choice is applied once play has begun, so it covers the bots of the running match.
    for (int id = 1; id < Manager().PlayerCount(); ++id)
        if (auto *bot = dynamic_cast<Players::Bot *>(Manager().GetPlayer(id))) bot->SetThinking(options.botsThink);
}

ArenaTestContext::~ArenaTestContext() = default;

Game::Pawn *ArenaTestContext::PawnTemplate() const {
    // The cast is needed because Asset takes a world it may change, while this method is const.
    return game->PoolPrefab(Content::GameBootstrap::kPawn)
        .Asset(const_cast<Engine::World &>(world))
        ->GetComponent<Game::Pawn>();
}

// The index is not checked and must lie within the car library.
Game::Car *ArenaTestContext::CarTemplate(int index) const {
    return game->Cars().Cars()[static_cast<std::size_t>(index)];
}

// The old pawn is despawned before the new one is spawned, so earlier references to it should not
// be used again.
Game::Pawn &ArenaTestContext::PlacePawn(int id, glm::vec3 position, float yawDegrees, int carIndex) {
    Players::Player &player = Participant(id);
    if (player.CurrentPawn()) player.CurrentPawn()->Despawn();
    player.SetCar(CarTemplate(carIndex));
    player.Spawn(id, PawnTemplate(), position, glm::vec3(0.0f, yawDegrees, 0.0f));
    player.CurrentPawn()->SetVulnerability(true);
    return *player.CurrentPawn();
}

float ArenaTestContext::Speed(int id) const { return PawnOf(id).GetMovement().Speed(); }

} // namespace Zindar::Testing

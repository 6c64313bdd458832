/*
 * Brings a game up to its menu, adds a witness object and destroys the game while the world lives
 * on, to prove that teardown disables and then destroys the objects while the game's data folder
 * can still be reached.
 */
#include "content/ContentTestFiles.h"
#include "content/GameBootstrap.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/EndWitness.h"
#include "support/ReachMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Zindar::Content::GameBootstrap;
using Zindar::Testing::EndWitness;

TEST(GameBootstrap, ItsObjectsEndWhileEverythingTheyPointAtStillStands) {
    const Zindar::Testing::CapturedLog log;
    std::vector<std::string> journal; // outlives the world
    Engine::World world;
    Zindar::Content::MatchSettings options;
    options.standInNickname = "Player";
    // Held by pointer so it can be ended before the world, which is still needed for the search
    // afterwards.
    auto game = std::make_unique<GameBootstrap>(world, options);
    Zindar::Testing::ReachMenu(world, *game->Manager());
    world.CreateGameObject("Witness")->AddComponent<EndWitness>(journal, game->DataFolder());
    world.RunFrames(2);

    game.reset();
    EXPECT_EQ(journal, (std::vector<std::string>{"OnDisable in the game", "OnDestroy in the game"}));
    EXPECT_EQ(world.FindObjectOfType<EndWitness>(true), nullptr) << "the game took its world's objects with it";
}

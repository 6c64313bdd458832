/*
 * Checks that scenes load and unload in two stages: a request is accepted or refused at once, and
 * the work happens in a later Tick. Scenes are registered under a name with a function that fills
 * them, and Marker counts destroyed objects where a test asks for it.
 */
#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
struct Marker : Behaviour {
    // Stays null in tests that only need something to search for.
    int *destroyed = nullptr;
    void OnDestroy() override {
        if (destroyed) ++*destroyed;
    }
};
} // namespace

TEST(Scenes, AdditiveLoadCompletesOnALaterFrameIntoItsOwnScene) {
    World world;
    world.Scenes().Register("Arena",
                            [](World &world, Scene &) { world.CreateGameObject("floor")->AddComponent<Marker>(); });
    EXPECT_TRUE(world.Scenes().LoadSceneAdditive("Arena"));
    EXPECT_FALSE(world.Scenes().IsSceneLoaded("Arena"));
    EXPECT_EQ(world.FindObjectOfType<Marker>(), nullptr);
    world.Tick(1.0f / 60.0f);
    // An ASSERT, since the lines below dereference the scene pointer.
    ASSERT_TRUE(world.Scenes().IsSceneLoaded("Arena"));
    Scene *arena = world.Scenes().GetSceneByPath("Arena");
    ASSERT_EQ(arena->GetRootGameObjects().size(), 1u);
    EXPECT_EQ(arena->GetRootGameObjects()[0]->Name(), "floor");
    EXPECT_NE(world.Scenes().ActiveScene(), arena) << "loading does not change the active scene";

    EXPECT_TRUE(world.Scenes().SetActiveScene(arena));
    GameObject *spawned = world.CreateGameObject("spawned");
    EXPECT_EQ(spawned->GetScene(), arena) << "new roots go to the active scene";
}

TEST(Scenes, UnloadDestroysObjectsThenCompletesButKeepsPersistentOnes) {
    World world;
    int destroyed = 0;
    world.Scenes().Register("Menu", [&](World &world, Scene &) {
        world.CreateGameObject("a")->AddComponent<Marker>()->destroyed = &destroyed;
        world.CreateGameObject("b")->AddComponent<Marker>()->destroyed = &destroyed;
    });
    world.Scenes().LoadSceneAdditive("Menu");
    world.Tick(1.0f / 60.0f);
    // Makes Menu active so that keeper starts as one of its roots; otherwise its survival would
    // say nothing about DontDestroyOnLoad.
    world.Scenes().SetActiveScene(world.Scenes().GetSceneByPath("Menu"));
    GameObject *keeper = world.CreateGameObject("keeper");
    keeper->AddComponent<Marker>()->destroyed = &destroyed;
    world.DontDestroyOnLoad(keeper);

    bool completed = false;
    EXPECT_TRUE(world.Scenes().UnloadSceneAsync("Menu", [&] {
        completed = true;
        // Two and not three: a and b are gone, while keeper was moved to the persistent scene.
        EXPECT_EQ(destroyed, 2) << "objects are gone before the completion";
    }));
    EXPECT_FALSE(completed);
    world.Tick(1.0f / 60.0f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(world.Scenes().IsSceneLoaded("Menu"));
    // Menu was the active scene, so unloading it hands that role back to the boot scene.
    EXPECT_EQ(world.Scenes().ActiveScene(), world.Scenes().BootScene());
    EXPECT_FALSE(keeper->IsDestroyed());
    EXPECT_EQ(keeper->GetScene(), world.Scenes().PersistentScene());
}

TEST(Scenes, UnknownOrDuplicateRequestsAreRefused) {
    World world;
    world.Scenes().Register("Arena", [](World &, Scene &) {});
    EXPECT_FALSE(world.Scenes().LoadSceneAdditive("Nowhere"));
    EXPECT_TRUE(world.Scenes().LoadSceneAdditive("Arena"));
    // No tick has run since the first request, so a load that is merely pending already blocks a
    // second one.
    EXPECT_FALSE(world.Scenes().LoadSceneAdditive("Arena"));
    EXPECT_FALSE(world.Scenes().UnloadSceneAsync("Nowhere"));
}

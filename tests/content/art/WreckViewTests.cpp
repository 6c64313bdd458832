/*
 * Checks a view that mirrors the live particles of a wreck emitter in a fixed row of slot objects,
 * oldest first. Each test emits wrecks, lets the world run and then reads which slots are active
 * and where they stand. The view catches up as the world runs, so a frame must pass between an
 * emission or a stop and the check.
 */
#include "content/art/WreckView.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Zindar::Content::Art::WreckView;

// A wreck emitter as the game makes one, with its view, and a wreck mesh.
struct WreckScene {
    WreckScene() {
        Engine::Mesh::BuildCube(mesh);
        Engine::World::ConstructionScope scope(world);
        Engine::GameObject *object = world.CreateGameObject("Wreck");
        emitter = object->AddComponent<Engine::ParticleSystem>(16);
        emitter->SetStartLifetime(4.0f);
        // Without a start velocity a wreck stays where it was emitted, so the position checks can
        // compare against the emitted point.
        emitter->SetStartVelocity(glm::vec3(0.0f));
        view = object->AddComponent<WreckView>();
        view->Build(world, emitter, &mesh, &material);
    }
    void Wreck(glm::vec3 at) {
        Engine::EmitParams params;
        params.position = at;
        params.overridePosition = true;
        emitter->Emit(params, 1);
    }
    int Shown() const {
        int shown = 0;
        for (int i = 0; i < WreckView::kSlots; ++i) shown += view->Slot(i)->ActiveSelf() ? 1 : 0;
        return shown;
    }

    Engine::World world;
    Engine::Mesh mesh;
    Engine::Material material;
    // The world owns the emitter and the view; these are plain pointers into it.
    Engine::ParticleSystem *emitter = nullptr;
    WreckView *view = nullptr;
};

TEST(WreckView, EachLiveWreckIsDrawnWhereItLiesAndTheRestAreHidden) {
    WreckScene scene;
    scene.world.RunFrames(1);
    EXPECT_EQ(scene.Shown(), 0) << "no wreck yet";

    scene.Wreck({4.0f, 0.0f, -2.0f});
    scene.world.RunSeconds(1.0f);
    scene.Wreck({-6.0f, 0.0f, 9.0f});
    scene.world.RunFrames(1);
    ASSERT_EQ(scene.Shown(), 2);
    const glm::vec3 first = scene.view->Slot(0)->GetTransform().Position();
    const glm::vec3 second = scene.view->Slot(1)->GetTransform().Position();
    EXPECT_NEAR(glm::distance(first, glm::vec3(4.0f, 0.0f, -2.0f)), 0.0f, 1e-4f) << "oldest first";
    EXPECT_NEAR(glm::distance(second, glm::vec3(-6.0f, 0.0f, 9.0f)), 0.0f, 1e-4f);
    const glm::quat pose = scene.view->Slot(1)->GetTransform().Rotation();

    // a second before the first burns out it is sinking; the younger one is not
    scene.world.RunSeconds(2.0f);
    // The first wreck is now about 3 seconds into its 4 and has begun to sink; the second, at
    // about 2, still lies on the floor.
    EXPECT_LT(scene.view->Slot(0)->GetTransform().Position().y, -0.1f);
    EXPECT_NEAR(scene.view->Slot(1)->GetTransform().Position().y, 0.0f, 1e-4f);
    EXPECT_GT(scene.view->Smoke()->ParticleCount(), 0u) << "a fresh wreck smokes";

    // the first gone, the second moves up a slot and keeps its pose
    scene.world.RunSeconds(1.2f);
    // At about 4.2 seconds the first has expired, while the second is at about 3.2.
    ASSERT_EQ(scene.Shown(), 1);
    EXPECT_NEAR(scene.view->Slot(0)->GetTransform().Position().x, -6.0f, 1e-4f);
    // A quaternion and its negative describe the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(scene.view->Slot(0)->GetTransform().Rotation(), pose)), 1.0f, 1e-4f);

    scene.world.RunSeconds(1.0f);
    EXPECT_EQ(scene.Shown(), 0) << "every wreck gone";
}

TEST(WreckView, AFullEmitterShowsEverySlotAndAClearHidesThemAll) {
    WreckScene scene;
    // Three wrecks too many, set 3 apart: those at 0, 3 and 6 are dropped, which leaves the one at
    // 9 as the oldest.
    for (int i = 0; i < WreckView::kSlots + 3; ++i) scene.Wreck({static_cast<float>(i) * 3.0f, 0.0f, 0.0f});
    scene.world.RunFrames(1);
    EXPECT_EQ(scene.Shown(), WreckView::kSlots);
    EXPECT_NEAR(scene.view->Slot(0)->GetTransform().Position().x, 9.0f, 1e-4f) << "the oldest gave way";

    scene.emitter->Stop(true); // as when the match goes back to the menu
    scene.world.RunFrames(1);
    EXPECT_EQ(scene.Shown(), 0);
    EXPECT_EQ(scene.view->Smoke()->ParticleCount(), 0u) << "its smoke is cleared with it";
}

} // namespace

/*
 * Covers what surrounds a pawn: the detector's lists of nearby pawns and pickups, the arrow that
 * shows the stick's direction, the greying of a car's materials, and the camera that keeps the
 * interface in step. The detector and arrow tests run in the full test arena, where positions take
 * effect only once the physics or some frames have run, so they simulate between placing and
 * checking. The material and camera tests need no arena and build just the objects they use in a
 * bare world.
 */
#include "combat/DetectionCollider.h"
#include "combat/MaterialEditor.h"
#include "combat/MovementIndicator.h"
#include "combat/PhysicsBody.h"
#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RectTransform.h"
#include "fx/CameraController.h"
#include "match/LevelController.h"
#include "skills/Pickupable.h"
#include "support/ArenaTestContext.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Zindar::Testing;
using Quorv::Zindar::Game::Pawn;

namespace {

// Compares node pointers. The detector lists the nodes of physics bodies, not the pawns' own
// nodes, so callers have to pass the body's transform.
bool Holds(const std::vector<Engine::Transform *> &list, const Engine::Transform *node) {
    return std::find(list.begin(), list.end(), node) != list.end();
}

} // namespace

TEST(DetectionCollider, SeesOtherPawnsButNotItsOwnAndForgetsADespawnedOne) {
    ArenaTestContext arena;
    Pawn &watcher = arena.PlacePawn(1, {-20.0f, 0.3f, -20.0f}, 0.0f);
    // 5 units in front of the watcher, inside its volume.
    Pawn &other = arena.PlacePawn(2, {-20.0f, 0.3f, -15.0f}, 0.0f);
    arena.PlacePawn(3, {20.0f, 0.3f, 20.0f}, 0.0f); // far away
    // The lists are filled from the physics, so they mean nothing until it has run.
    arena.Simulate(0.1f);
    const auto &nearby = watcher.GetDetectionCollider()->NearbyPawns();
    EXPECT_TRUE(Holds(nearby, other.GetMovement().GetPhysicsBody()->GetTransform()));
    EXPECT_FALSE(Holds(nearby, watcher.GetMovement().GetPhysicsBody()->GetTransform())) << "its own body is ignored";
    EXPECT_EQ(nearby.size(), 1u) << "walls and the far pawn are not in it";

    other.Despawn(); // inside the volume
    // The entry has to go with the despawn itself, before another physics step. The check after
    // the next simulation makes sure that the step does not bring it back.
    EXPECT_TRUE(watcher.GetDetectionCollider()->NearbyPawns().empty());
    arena.Simulate(0.1f);
    EXPECT_TRUE(watcher.GetDetectionCollider()->NearbyPawns().empty());
}

TEST(DetectionCollider, APickupTakenBySomeoneElseLeavesTheList) {
    ArenaTestContext arena;
    Pawn &watcher = arena.PlacePawn(1, {-20.0f, 0.3f, -20.0f}, 0.0f);
    arena.Simulate(0.1f);
    // The component on the prefab's asset serves as the template from which the pickup is spawned.
    auto *armor =
        arena.game->PrefabNamed("Armor")->Asset(arena.world)->GetComponent<Quorv::Zindar::Pickupables::Pickupable>();
    auto *pickup =
        armor->Spawn<Quorv::Zindar::Pickupables::Pickupable>(glm::vec3(-20.0f, 0.5f, -14.0f), glm::quat(1, 0, 0, 0));
    arena.Simulate(0.1f);
    // An assertion and not an expectation, because the next line indexes the list.
    ASSERT_EQ(watcher.GetDetectionCollider()->NearbyPickupables().size(), 1u);
    EXPECT_EQ(watcher.GetDetectionCollider()->NearbyPickupables()[0], pickup->PhysicsBody()->GetTransform());

    arena.PlacePawn(2, pickup->GetTransform()->Position(), 0.0f); // drives into it and takes it
    arena.Simulate(0.2f);
    // The watcher has not moved, so the entry went because the pickup was taken and not because it
    // left the volume.
    EXPECT_TRUE(watcher.GetDetectionCollider()->NearbyPickupables().empty());
}

TEST(MovementIndicator, PointsAlongTheStickAndHidesWhenItIsReleased) {
    ArenaTestContext arena;
    Pawn &pawn = arena.PlacePawn(0, {-20.0f, 0.3f, -20.0f}, 0.0f);
    auto *indicator = arena.game->PrefabNamed("MovementIndicator")
                          ->Asset(arena.world)
                          ->GetComponent<Quorv::Zindar::Game::MovementIndicator>()
                          ->Spawn<Quorv::Zindar::Game::MovementIndicator>(nullptr, true);
    indicator->SetTarget(&pawn);
    // The indicator's own node turns and follows the pawn, while this child carries the mesh that
    // is shown or hidden.
    Engine::GameObject *arrow = indicator->GetTransform()->GetChild(0)->GetGameObject();
    // The rows run in order on one indicator and build on each other. A push of 0.05 keeps the
    // arrow shown after a full push but does not bring it back after a release, although it turns
    // the arrow in both cases.
    struct Case {
        glm::vec2 stick;
        float yaw;    // degrees, or < 0 when not checked
        bool visible; // the arrow's mesh
    } cases[] = {
        {{1.0f, 0.0f}, 90.0f, true},  // along +x
        {{0.0f, 1.0f}, 0.0f, true},   // along +z
        {{0.05f, 0.0f}, 90.0f, true}, // a tiny push turns it, the mesh stays shown
        {{0.0f, 0.0f}, -1.0f, false}, // released: hidden
        {{0.0f, 0.05f}, 0.0f, false}, // a tiny push after release does not show it
    };
    for (const Case &c : cases) {
        pawn.GetMovement().SetInput(c.stick);
        arena.Frames(2);
        // A released stick has no direction, so that row skips the angle.
        if (c.yaw >= 0.0f) {
            const float yaw = indicator->GetTransform()->LocalEulerAngles().y;
            // Folds a negative angle into the range from 0 to 360: -90 becomes 270.
            EXPECT_NEAR(std::fmod(yaw + 360.0f, 360.0f), c.yaw, 0.5f) << c.stick.x << "," << c.stick.y;
        }
        EXPECT_EQ(arrow->ActiveSelf(), c.visible) << c.stick.x << "," << c.stick.y;
    }
    EXPECT_NEAR(glm::length(indicator->GetTransform()->Position() - pawn.GetTransform()->Position()), 0.0f, 0.5f)
        << "it follows the pawn";
}

TEST(MovementIndicator, ReturnsToItsPoolWithTheUsersPawn) {
    ArenaTestContext arena;
    Pawn &pawn = arena.PawnOf(0);
    auto *level = arena.Manager().CurrentLevelController();
    level->InitializePlayerControls(&pawn);
    std::vector<Quorv::Zindar::Game::MovementIndicator *> indicators;
    arena.world.FindObjectsOfType(indicators);
    // back() on an empty vector is undefined, so this has to stop the test.
    ASSERT_FALSE(indicators.empty());
    Quorv::Zindar::Game::MovementIndicator *indicator = indicators.back();
    EXPECT_EQ(indicator->Target(), &pawn);
    pawn.Despawn();
    // The pointer can still be read after the despawn because the indicator is switched off for
    // reuse, not destroyed.
    EXPECT_FALSE(indicator->GetGameObject()->ActiveSelf());
}

TEST(MaterialEditor, GreysOutAndRestoresTheLookItWasGiven) {
    Engine::World world;
    // One material with its own colour and smoothness and one left at the defaults show that each
    // gets back its own look and not a common one.
    Engine::Material a("a", {0.2f, 0.3f, 0.4f, 1.0f});
    a.SetSmoothness(0.35f);
    Engine::Material b("b");
    auto *editor = world.CreateGameObject("car")->AddComponent<Quorv::Zindar::Game::MaterialEditor>();
    editor->SetMaterials({&a, &b});
    editor->SetDisabledColor({0.5f, 0.5f, 0.5f, 1.0f});
    // The materials have to be handed over before this, as their looks are what ResetMaterials
    // brings back.
    editor->SetDisabled();
    for (const Engine::Material *m : {&a, &b}) {
        EXPECT_FLOAT_EQ(m->Color().r, 0.5f);
        EXPECT_FLOAT_EQ(m->Smoothness(), 0.0f);
        EXPECT_FLOAT_EQ(m->SmoothnessScale(), 0.0f);
    }
    editor->ResetMaterials();
    EXPECT_EQ(a.Color(), glm::vec4(0.2f, 0.3f, 0.4f, 1.0f)) << "a painted car keeps its paint";
    EXPECT_FLOAT_EQ(a.Smoothness(), 0.35f);
    EXPECT_FLOAT_EQ(a.SmoothnessScale(), 1.0f);
    EXPECT_EQ(b.Color(), glm::vec4(1.0f));
    // A fresh material supplies the default, so the test does not repeat its number.
    EXPECT_FLOAT_EQ(b.Smoothness(), Engine::Material("fresh").Smoothness());
    editor->ResetMaterials();
    EXPECT_EQ(a.Color(), glm::vec4(0.2f, 0.3f, 0.4f, 1.0f)) << "restoring twice changes nothing";
}

TEST(CameraController, SyncsTheInterfaceCameraAndFitsTheBackground) {
    Engine::World world;
    Engine::GameObject *arenaCamera = world.CreateGameObject("camera");
    auto *camera = arenaCamera->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(50.0f);
    camera->SetScreenAspect(2.0f); // landscape
    auto *ui = world.CreateGameObject("ui")->AddComponent<Engine::Camera>();
    auto *canvas = world.CreateGameObject("canvas")->AddComponent<Engine::RectTransform>();
    canvas->SetSize({800.0f, 400.0f});
    auto *background = world.CreateGameObject("background")->AddComponent<Engine::RectTransform>();
    background->SetSize({100.0f, 100.0f});
    auto *controller = arenaCamera->AddComponent<Quorv::Zindar::Game::CameraController>();
    // In the order interface camera, canvas, background.
    controller->SetAuthored({ui, canvas, background});

    controller->SyncFov();
    // Only the arena camera was given 50 degrees, so the value must have been copied across.
    EXPECT_FLOAT_EQ(ui->FieldOfView(), 50.0f);
    controller->FitBackground();
    EXPECT_FLOAT_EQ(background->Size().y, 400.0f) << "at least as wide as high: the canvas's height";
    controller->SetBackground(false);
    // Hiding the background switches off the whole canvas object.
    EXPECT_FALSE(canvas->GetGameObject()->ActiveSelf());
    Engine::RenderTexture texture(320, 160);
    controller->SetRenderTexture(&texture);
    // Both cameras need the same target, or the interface would be missing from the picture.
    EXPECT_EQ(camera->TargetTexture(), &texture);
    EXPECT_EQ(ui->TargetTexture(), &texture);
}

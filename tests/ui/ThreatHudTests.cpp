#include "combat/Car.h"
#include "combat/CarData.h"
#include "combat/Damage.h"
#include "combat/FollowCamera.h"
#include "combat/Pawn.h"
#include "combat/PhysicsBody.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "skills/Skill.h"
#include "skills/SkillManager.h"
#include "support/ArenaTestContext.h"
#include "ui/DamageMarkers.h"
#include "ui/EnemyArrows.h"
#include "ui/HudController.h"
#include "ui/LowHealthVignette.h"
#include "ui/PickupPopup.h"
#include "ui/ThreatHud.h"
#include "ui/ThreatView.h"
#include "uikit/HeapCounter.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Zindar::Testing;
using Quorv::Zindar::Game::Damage;
using Quorv::Zindar::UI::DamageMarkers;
using Quorv::Zindar::UI::EnemyArrows;
using Quorv::Zindar::UI::ThreatHud;
using Quorv::Zindar::UI::ThreatView;

namespace {

constexpr glm::vec2 kWindow{1280.0f, 720.0f};

// The match's HUD with a camera following the user's car as in a window.
class ThreatHudTest : public testing::Test {
protected:
    explicit ThreatHudTest(ArenaTestContext::Options options = {}) : arena(options) {
        Engine::World::ConstructionScope scope(arena.world);
        Engine::GameObject *object = arena.world.CreateGameObject("MainCamera");
        camera = object->AddComponent<Engine::Camera>();
        camera->SetFieldOfView(60.0f);
        follow = object->AddComponent<Quorv::Zindar::Game::FollowCamera>();
        hud = arena.world.FindObjectOfType<ThreatHud>();
    }

    Quorv::Zindar::Game::Pawn &User(glm::vec3 position = {0.0f, 0.3f, 0.0f}) {
        Quorv::Zindar::Game::Pawn &pawn = arena.PlacePawn(0, position, 0.0f);
        arena.Frames(2); // the HUD takes up the new car
        return pawn;
    }
    // The camera placed behind the user's car and the HUD placed under it.
    ThreatView Draw() {
        follow->SetTarget(arena.PawnOf(0).GetTransform());
        follow->CaptureTargetInternal();
        follow->Place(1.0f, 1.0f);
        const ThreatView view = ThreatView::Of(*camera, kWindow);
        hud->Place(view);
        return view;
    }
    void Hit(int dealer, float value, Damage::Source source = Damage::Source::Cannon) {
        arena.PawnOf(0).GetHealth().AddDamage(Damage(dealer, source, value));
        arena.Frames(2); // the health applies it in the next physics step
    }
    const DamageMarkers &Markers() const { return *hud->GetParts().markers; }
    int ActiveMarkers() const {
        int active = 0;
        for (int i = 0; i < DamageMarkers::kMarkers; ++i) active += Markers().Active(i) ? 1 : 0;
        return active;
    }
    int Marker(int dealer) const {
        for (int i = 0; i < DamageMarkers::kMarkers; ++i)
            if (Markers().Active(i) && Markers().DealerOf(i) == dealer) return i;
        return -1;
    }

    ArenaTestContext arena;
    Engine::Camera *camera = nullptr;
    Quorv::Zindar::Game::FollowCamera *follow = nullptr;
    ThreatHud *hud = nullptr;
};

float AngleGap(float a, float b) {
    float d = std::fmod(a - b + 540.0f, 360.0f) - 180.0f;
    return std::fabs(d);
}

} // namespace

TEST_F(ThreatHudTest, AHitPointsAWedgeAtTheDealerThatFadesOutInASecond) {
    ASSERT_NE(hud, nullptr) << "the HUD template carries the threat warnings";
    User();
    struct Case {
        int dealer;
        glm::vec3 at;
        float screenAngle; // degrees: 0 right, 90 up the screen
    };
    // the user faces +z and the camera looks along it: behind is down the screen
    const Case cases[] = {
        {1, {0.0f, 0.3f, -15.0f}, -90.0f}, {2, {15.0f, 0.3f, 0.0f}, 0.0f}, {3, {-10.0f, 0.3f, 10.0f}, 135.0f}};
    for (const Case &c : cases) arena.PlacePawn(c.dealer, c.at, 0.0f);
    for (const Case &c : cases) Hit(c.dealer, 5.0f);
    Draw();
    ASSERT_EQ(ActiveMarkers(), 3);
    for (const Case &c : cases) {
        const int marker = Marker(c.dealer);
        ASSERT_GE(marker, 0) << "dealer " << c.dealer;
        EXPECT_LT(AngleGap(Markers().AngleOf(marker), c.screenAngle), 8.0f) << "dealer " << c.dealer;
        EXPECT_GT(Markers().Alpha(marker), 0.85f) << "a tenth of a second old at most";
    }

    // the same dealer again renews its wedge; a hazard has no one to point at
    const float fresh = Markers().Alpha(Marker(1));
    arena.Simulate(0.5f);
    EXPECT_NEAR(Markers().Alpha(Marker(1)), fresh - 0.5f, 0.03f) << "it fades evenly over a second";
    Hit(1, 5.0f);
    Hit(-1, 5.0f, Damage::Source::Environment);
    EXPECT_EQ(ActiveMarkers(), 3);
    EXPECT_GT(Markers().Alpha(Marker(1)), 0.9f);

    // the dealer moves: its wedge follows it on the next drawn frame
    arena.PlacePawn(1, {15.0f, 0.3f, 0.0f}, 0.0f);
    arena.Frames(1);
    Draw();
    EXPECT_LT(AngleGap(Markers().AngleOf(Marker(1)), 0.0f), 8.0f);

    arena.Simulate(1.05f);
    EXPECT_EQ(ActiveMarkers(), 0) << "every wedge is gone a second after its hit";
}

TEST_F(ThreatHudTest, OnlyAHeavyHitShakesTheView) {
    User();
    arena.PlacePawn(1, {0.0f, 0.3f, -15.0f}, 0.0f);
    Draw();
    Hit(1, 5.0f);
    EXPECT_EQ(follow->ShakeLeft(), 0.0f);
    Hit(1, ThreatHud::kHeavyHit + 5.0f);
    EXPECT_GT(follow->ShakeLeft(), 0.0f);
    // it dies away within its time while the camera keeps placing itself
    for (int i = 0; i < 30; ++i) follow->Place(1.0f, 1.0f / 60.0f);
    EXPECT_EQ(follow->ShakeLeft(), 0.0f);
}

TEST_F(ThreatHudTest, TheRedGlowPulsesOnlyBelowThirtyPercentHealth) {
    Quorv::Zindar::Game::Pawn &user = User();
    const auto *vignette = hud->GetParts().vignette;
    ASSERT_NE(vignette, nullptr);
    const float most = user.GetCar()->Data().MaxHealth();
    Hit(1, most * 0.65f); // 35 % left
    EXPECT_FALSE(vignette->Pulsing());
    EXPECT_EQ(vignette->Alpha(), 0.0f);
    Hit(2, most * 0.1f); // 25 % left
    float low = 1.0f, high = 0.0f;
    for (int i = 0; i < 60; ++i) {
        arena.Frames(1);
        low = std::min(low, vignette->Alpha());
        high = std::max(high, vignette->Alpha());
    }
    EXPECT_TRUE(vignette->Pulsing());
    EXPECT_GE(low, Quorv::Zindar::UI::LowHealthVignette::kLowestAlpha - 1e-4f);
    EXPECT_GT(high - low, 0.1f) << "a pulse, not a steady tint";
    // the match over, the HUD hidden: no glow behind the standings
    auto *controller = arena.world.FindObjectOfType<Quorv::Zindar::UI::HUDController>();
    ASSERT_NE(controller, nullptr);
    controller->Hide();
    arena.Frames(2);
    EXPECT_FALSE(vignette->Pulsing());
    controller->Show();
    arena.Frames(2);
    EXPECT_TRUE(vignette->Pulsing());
    user.GetHealth().TryPickupHealth(most);
    arena.Frames(2);
    EXPECT_FALSE(vignette->Pulsing());
    EXPECT_EQ(vignette->Alpha(), 0.0f);
}

TEST_F(ThreatHudTest, ArrowsPointAtDetectedEnemiesOutOfViewOnly) {
    User();
    arena.PlacePawn(1, {0.0f, 0.3f, -12.0f}, 0.0f);  // behind, detected, out of view
    arena.PlacePawn(2, {6.0f, 0.3f, 4.0f}, 0.0f);    // detected but in view
    arena.PlacePawn(3, {-2.0f, 0.3f, -25.0f}, 0.0f); // out of view, beyond detection
    arena.Frames(3);                                 // the detector hears of them
    const ThreatView view = Draw();
    const EnemyArrows &arrows = *hud->GetParts().arrows;
    ASSERT_EQ(arrows.Shown(), 1);
    EXPECT_EQ(arrows.Pointed(0), arena.PawnOf(1).GetMovement().GetPhysicsBody()->GetTransform());
    EXPECT_LT(AngleGap(arrows.AngleOf(0), -90.0f), 8.0f);
    EXPECT_TRUE(view.OnScreen(arena.PawnOf(2).GetTransform()->Position()));
}

// Hits, fades, an enemy slipping in and out of view, a pickup name and the
// glow coming and going, the car watched anew: the second round of it
// allocates nothing.
TEST_F(ThreatHudTest, ARoundOfWarningsAllocatesNothingOnceWarm) {
    if (!Quorv::UIKit::Testing::HeapCounterWorks()) GTEST_SKIP() << "no heap counter in this binary";
    Quorv::Zindar::Game::Pawn &user = User();
    arena.PlacePawn(1, {0.0f, 0.3f, -12.0f}, 0.0f);
    arena.Frames(3);
    const ThreatView view = Draw();
    const ThreatHud::Parts &parts = hud->GetParts();
    Engine::Transform *enemy = arena.PawnOf(1).GetMovement().GetPhysicsBody()->GetTransform();
    const float most = user.GetCar()->Data().MaxHealth();
    Engine::Canvas *canvas = nullptr;
    for (Engine::Transform *t = hud->GetTransform(); t && !canvas; t = t->Parent())
        canvas = t->GetGameObject()->GetComponent<Engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    const auto round = [&] {
        // hidden and shown again: the car is watched anew, with a new hook on it
        canvas->SetEnabled(false);
        hud->Update();
        canvas->SetEnabled(true);
        hud->Update();
        ASSERT_EQ(hud->Watched(), &user);
        hud->OnUserHit(Damage(1, Damage::Source::Cannon, 5.0f));
        parts.popup->Show("Cannon");
        user.GetHealth().TryPickupHealth(most);
        for (int frame = 0; frame < 120; ++frame) {
            if (frame == 30) user.GetHealth().AddDamage(Damage(1, Damage::Source::Ram, most * 0.8f));
            if (frame % 20 == 0) // in view, then out of it
                enemy->SetPosition({0.0f, 0.5f, frame % 40 == 0 ? -12.0f : 4.0f});
            if (frame == 30) arena.Frames(2);
            hud->Update();
            parts.markers->Update();
            parts.vignette->Update();
            parts.popup->Update();
            hud->Place(view);
        }
    };
    round();
    const std::uint64_t before = Quorv::UIKit::Testing::HeapAllocations();
    round();
    EXPECT_EQ(Quorv::UIKit::Testing::HeapAllocations(), before);
}

namespace {

ArenaTestContext::Options WithPickups() {
    ArenaTestContext::Options options;
    options.arena = "arena.json"; // its spawners hold weapons and armor
    return options;
}

class PickupPopupTest : public ThreatHudTest {
protected:
    PickupPopupTest() : ThreatHudTest(WithPickups()) {}
};

} // namespace

TEST_F(PickupPopupTest, TheNameOfWhatTheUsersCarTakesRisesOverItAndFades) {
    const auto &popup = *hud->GetParts().popup;
    // a bot taking a weapon shows nothing
    User({0.0f, 0.3f, 10.0f});
    arena.PlacePawn(1, {40.0f, 0.3f, 45.0f}, 0.0f);
    arena.Frames(10);
    ASSERT_NE(arena.PawnOf(1).SkillManager().CurrentSkill(), nullptr) << "the bot took the weapon";
    EXPECT_FALSE(popup.Visible());

    Quorv::Zindar::Game::Pawn &user = User({-40.0f, 0.3f, -45.0f});
    arena.Frames(10);
    const auto *skill = user.SkillManager().CurrentSkill();
    ASSERT_NE(skill, nullptr) << "the user's car took the weapon";
    EXPECT_TRUE(popup.Visible());
    EXPECT_EQ(popup.Label()->GetText(), skill->Name());
    const ThreatView view = Draw();
    glm::vec2 car, label;
    ASSERT_TRUE(view.ToAnchor(user.GetTransform()->Position(), car));
    label = glm::vec2(0.0f);
    ASSERT_TRUE(view.ToAnchor(user.GetTransform()->Position() + glm::vec3(0.0f, 3.0f, 0.0f), label));
    EXPECT_GT(label.y, car.y) << "over the car";
    arena.Simulate(Quorv::Zindar::UI::PickupPopup::kShowSeconds + 0.1f);
    EXPECT_FALSE(popup.Visible());
}

TEST(ThreatView, EdgeAnchorsMeetTheFrameInsideTheWindow) {
    ThreatView view;
    view.window = {1000.0f, 500.0f};
    view.unitPixels = 0.5f; // a small window: fewer pixels per interface unit
    struct Case {
        glm::vec2 direction;
        glm::vec2 anchor;
    };
    // margin 100 units = 50 pixels: the frame runs from (50, 50) to (950, 450)
    const Case cases[] = {{{1.0f, 0.0f}, {0.95f, 0.5f}},
                          {{0.0f, -1.0f}, {0.5f, 0.1f}},
                          {{1.0f, 1.0f}, {0.7f, 0.9f}}, // 200 px up and across meets the top first
                          {{0.0f, 0.0f}, {0.5f, 0.9f}}};
    for (const Case &c : cases) {
        const glm::vec2 anchor = view.EdgeAnchor(c.direction, 100.0f);
        EXPECT_NEAR(anchor.x, c.anchor.x, 1e-4f) << c.direction.x << "," << c.direction.y;
        EXPECT_NEAR(anchor.y, c.anchor.y, 1e-4f) << c.direction.x << "," << c.direction.y;
    }
}

TEST(EnemyArrows, TheNearestThreeOutOfViewGetArrowsInOrder) {
    Engine::World world;
    Engine::World::ConstructionScope scope(world);
    Engine::GameObject *cameraObject = world.CreateGameObject("Camera");
    auto *camera = cameraObject->AddComponent<Engine::Camera>();
    cameraObject->GetTransform().SetPosition({0.0f, 20.0f, -10.0f});
    cameraObject->GetTransform().LookAt(glm::vec3(0.0f));
    const ThreatView view = ThreatView::Of(*camera, kWindow);
    const glm::vec3 places[] = {{0, 0, -14}, {3, 0, 0}, {-60, 0, 0}, {0, 0, -30}, {50, 0, 0}, {0, 0, -20}};
    std::vector<Engine::Transform *> nearby;
    for (const glm::vec3 &p : places) {
        Engine::GameObject *car = world.CreateGameObject("Car");
        car->GetTransform().SetPosition(p);
        nearby.push_back(&car->GetTransform());
    }
    auto *arrows = world.CreateGameObject("Arrows")->AddComponent<EnemyArrows>();
    arrows->Place(view, glm::vec3(0.0f), nearby);
    ASSERT_EQ(arrows->Shown(), EnemyArrows::kArrows);
    EXPECT_EQ(arrows->Pointed(0), nearby[0]); // 14 behind
    EXPECT_EQ(arrows->Pointed(1), nearby[5]); // 20 behind
    EXPECT_EQ(arrows->Pointed(2), nearby[3]); // 30 behind; 50 and 60 aside are further
    EXPECT_LT(AngleGap(arrows->AngleOf(0), -90.0f), 1.0f);
    // the car in view never gets one, and fewer candidates leave arrows idle
    nearby.erase(nearby.begin() + 2, nearby.end());
    arrows->Place(view, glm::vec3(0.0f), nearby);
    EXPECT_EQ(arrows->Shown(), 1);
    EXPECT_EQ(arrows->Pointed(1), nullptr);
}

#include "app/WindowHost.h"
#include "app/WindowSetup.h"
#include "combat/FollowCamera.h"
#include "combat/Movement.h"
#include "combat/Pawn.h"
#include "content/GameBootstrap.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/ControlsRouter.h"
#include "engine/input/Input.h"
#include "skills/Ram.h"
#include "skills/SkillManager.h"
#include "support/SdlEvents.h"
#include "ui/Controls.h"
#include "ui/UIManager.h"

#include <SDL.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

using namespace Quorv::Zindar;
using Zindar::App::WindowHost;
using Zindar::Testing::PushKey;

// A person's match in a window, stepped a 1/60 s frame at a time with its
// input pumped from SDL's queue, as a played frame pumps it.
class KeyboardMatch {
public:
    KeyboardMatch() : _host(Setup().match, Setup().window) {}

    bool Open() {
        std::ostringstream err;
        return _host.Open(err);
    }
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Engine::Input::UpdateInternal(_host.InputBackend());
            _host.StepFrames(1);
        }
    }

    WindowHost &Host() { return _host; }

private:
    static Zindar::Testing::WindowSetup Setup() {
        Zindar::Testing::WindowSetup setup;
        setup.match.seed = 3;
        setup.match.players = 2;
        setup.match.duration = 120.0f;
        setup.window.width = 640;
        setup.window.height = 360;
        setup.window.vsync = false;
        setup.window.sound = false;
        setup.window.startInMatch = true;
        setup.window.pauseWhenAway = false; // test windows on one display take each other's focus
        return setup;
    }

    WindowHost _host;
};

// The camera's forward turned into world (x, z), as the keys steer along it.
glm::vec2 CameraForward(float yawDegrees) {
    return {std::sin(glm::radians(yawDegrees)), std::cos(glm::radians(yawDegrees))};
}

TEST(WindowControls, AHeldKeySteersTheUsersPawnFromItsFirstFrameAndLettingGoStopsIt) {
    Engine::Log::SetQuiet(true);
    KeyboardMatch match;
    if (!match.Open()) GTEST_SKIP() << "no window here (no display and no offscreen driver)";
    WindowHost &host = match.Host();
    ASSERT_TRUE(host.StartMatch());
    ASSERT_TRUE(host.StepUntil([&host] { return host.UserPawn() != nullptr; }, 600)) << "the user's car is out";
    match.Frame(30); // the camera settles behind the car
    Game::Pawn *pawn = host.UserPawn();
    ASSERT_NE(pawn, nullptr);
    EXPECT_EQ(&host.Game().Interface()->Controls()->Router(), &host.Game().Controls())
        << "the match's touch controls report to the game's router";
    EXPECT_EQ(pawn->GetMovement().Input(), glm::vec2(0.0f)) << "no key, no finger";

    // the keys are read before the world steps: the physics of the frame W goes
    // down in drive with it (frames without a physics step are let by first)
    const Engine::World &world = host.World();
    while (world.FixedStepFraction() + WindowHost::kFrameTime / world.FixedDeltaTime() < 1.0f) match.Frame();
    const float yaw = host.Follow().Yaw();
    const glm::vec3 start = pawn->GetTransform()->Position();
    PushKey(SDL_SCANCODE_W, true);
    match.Frame();
    const glm::vec2 forward = CameraForward(yaw);
    EXPECT_NEAR(pawn->GetMovement().Input().x, forward.x, 1e-5f);
    EXPECT_NEAR(pawn->GetMovement().Input().y, forward.y, 1e-5f);
    const glm::vec3 driven = pawn->GetMovement().WorldJoystickInput();
    EXPECT_NEAR(driven.x, forward.x, 1e-5f) << "the frame's own physics step drove with it";
    EXPECT_NEAR(driven.z, forward.y, 1e-5f);
    EXPECT_EQ(host.Game().Controls().State().keys.stick, glm::vec2(0.0f, 1.0f)) << "one reading for the frame";

    match.Frame(60);
    ASSERT_EQ(host.UserPawn(), pawn) << "still alive";
    const glm::vec3 moved = pawn->GetTransform()->Position() - start;
    EXPECT_GT(glm::length(glm::vec2(moved.x, moved.z)), 2.0f) << "a second of W drives the car";
    EXPECT_GT(glm::dot(glm::normalize(glm::vec2(moved.x, moved.z)), forward), 0.5f) << "along the camera";

    PushKey(SDL_SCANCODE_W, false);
    match.Frame();
    EXPECT_EQ(pawn->GetMovement().Input(), glm::vec2(0.0f)) << "let go: the car is no longer driven";

    // a press fires the ram in its own frame, a held key only once
    Skills::Ram *ram = pawn->SkillManager().DefaultSkill();
    ASSERT_NE(ram, nullptr);
    ASSERT_EQ(ram->Cooldown(), 0.0f);
    PushKey(SDL_SCANCODE_SPACE, true);
    match.Frame();
    const float cooldown = ram->Cooldown();
    EXPECT_GT(cooldown, 0.0f) << "Space rams";
    match.Frame(5);
    EXPECT_LT(ram->Cooldown(), cooldown) << "held, it counts down: no second ram";
    PushKey(SDL_SCANCODE_SPACE, false);
    match.Frame();
}

} // namespace

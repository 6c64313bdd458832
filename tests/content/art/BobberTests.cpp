/*
 * Checks that a bobbing object stays inside its height band, really moves and turns, and stands
 * still when the time scale is zero. The look is a child of a pickup placed elsewhere, and only
 * its local pose is measured, so the pickup's position must not leak into the result.
 */
#include "content/art/Bobber.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Zindar::Content::Art::Bobber;

struct Swing {
    // The limits start out reversed, so the first frame sets both.
    float low = 1e9f, high = -1e9f; // local heights seen
    float turned = 0.0f;            // degrees of yaw between the first and last frames
};

Swing Watch(Engine::World &world, Engine::Transform &look, int frames) {
    Swing s;
    const float startYaw = look.LocalEulerAngles().y;
    for (int f = 0; f < frames; ++f) {
        world.RunFrames(1);
        s.low = std::min(s.low, look.LocalPosition().y);
        s.high = std::max(s.high, look.LocalPosition().y);
    }
    // Compares only the first and last yaw, so turns in between are not added up.
    s.turned = std::abs(look.LocalEulerAngles().y - startYaw);
    return s;
}

TEST(Bobber, FloatsWithinItsBandAndTurnsAndAPausedGameHoldsItStill) {
    Engine::World world;
    Engine::GameObject *pickup = world.CreateGameObject("Pickup");
    pickup->GetTransform().SetPosition({3.0f, 0.4f, -7.0f});
    Engine::GameObject *look = world.CreateGameObject("Look", &pickup->GetTransform());
    look->AddComponent<Bobber>()->Configure(0.55f, 0.15f, 90.0f, 0.6f);

    const Swing running = Watch(world, look->GetTransform(), 150); // a bob and a half
    // The band runs from 0.40 to 0.70, with a little slack for rounding.
    EXPECT_GE(running.low, 0.55f - 0.15f - 1e-4f);
    EXPECT_LE(running.high, 0.55f + 0.15f + 1e-4f);
    EXPECT_GT(running.high - running.low, 0.25f) << "it does bob, nearly the whole band";
    EXPECT_GT(running.turned, 1.0f);

    world.SetTimeScale(0.0f);
    const Swing paused = Watch(world, look->GetTransform(), 30);
    // The two extremes are equal only if the height never changed.
    EXPECT_FLOAT_EQ(paused.low, paused.high);
    EXPECT_NEAR(paused.turned, 0.0f, 1e-3f);
}

} // namespace

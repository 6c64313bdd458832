/*
 * Turns a dial that rests at a 90 degree roll and compares its rotation at the start, middle and
 * end of an animation. The rest rotation is the anchor: RotateTo starts from the given angles and
 * ends there, while RotateFrom starts there and adds the given turn. Frames only advance through
 * Seconds, so each check sees an exact elapsed time.
 */
#include "TweenTestContext.h"
#include "engine/core/Transform.h"
#include "uikit/RotationTweener.h"
#include "uikit/TweenKey.h"

#include <gtest/gtest.h>

using Quorv::GamedevKit::DataStructures::TweenKey;
using Quorv::GamedevKit::Utils::Easings;
using Quorv::UIKit::Testing::TweenTestContext;
using Quorv::UIKit::Tweeners::RotationTweener;

namespace {

glm::quat Euler(float x, float y, float z) { return Engine::Transform::EulerToQuat({x, y, z}); }

// A dial resting rolled by 90 degrees.
struct RotationTweenerTest : ::testing::Test, TweenTestContext {
    RotationTweenerTest() {
        Engine::GameObject *dial = world.CreateGameObject("dial");
        transform = &dial->GetTransform();
        // The roll is set before the tweener is added, so it is in place when the tweener wakes
        // and can serve as the anchor.
        transform->SetLocalRotation(Euler(0.0f, 0.0f, 90.0f));
        rotator = dial->AddComponent<RotationTweener>();
    }

    Engine::Transform *transform = nullptr;
    RotationTweener *rotator = nullptr;
    const TweenKey key{1.0f, Easings::Type::OutQuad};
};

} // namespace

TEST_F(RotationTweenerTest, RotateToSpinsByTheNumbersIntoTheAnchor) {
    // −270 and 90 are one rotation; the turn between them is a full circle
    rotator->RotateTo({0.0f, 0.0f, -270.0f}, key);
    EXPECT_TRUE(SameRotation(transform->LocalRotation(), Euler(0.0f, 0.0f, 90.0f)));
    Seconds(0.5f);
    // Both ends look alike, so only this check proves that the dial turned at all.
    EXPECT_TRUE(SameRotation(transform->LocalRotation(), Euler(0.0f, 0.0f, 0.0f))) << "−270 + 0.75 · 360";
    Seconds(0.5f);
    EXPECT_TRUE(SameRotation(transform->LocalRotation(), Euler(0.0f, 0.0f, 90.0f)));
}

TEST_F(RotationTweenerTest, RotateFromTurnsAboutTheElementsOwnAxes) {
    rotator->RotateFrom({90.0f, 0.0f, 0.0f}, key);
    EXPECT_TRUE(SameRotation(transform->LocalRotation(), Euler(0.0f, 0.0f, 90.0f)));
    Seconds(1.0f);
    EXPECT_TRUE(SameRotation(transform->LocalRotation(), Euler(0.0f, 0.0f, 90.0f) * Euler(90.0f, 0.0f, 0.0f)));

    // The dial now rests away from its anchor; ending at the 90 degree roll again shows that
    // RotateTo does not take the current rotation as its goal.
    rotator->RotateTo({0.0f, 0.0f, 0.0f}, key);
    Seconds(1.0f);
    EXPECT_TRUE(SameRotation(transform->LocalRotation(), Euler(0.0f, 0.0f, 90.0f))) << "back at the anchor";
}

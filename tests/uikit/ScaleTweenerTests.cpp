/*
 * Checks ScaleTweener growing to the resting scale, leaving it, and punching about it. The last
 * test follows the slot that Punch and ScaleFrom share, from its first use through a replay to a
 * reset.
 */
#include "TweenTestContext.h"
#include "engine/core/Transform.h"
#include "uikit/PunchTweenKey.h"
#include "uikit/ScaleTweener.h"
#include "uikit/TweenKey.h"

#include <gtest/gtest.h>

using Quorv::GamedevKit::DataStructures::TweenKey;
using Quorv::GamedevKit::Utils::Easings;
using Quorv::UIKit::PunchTweenKey;
using Quorv::UIKit::Testing::TweenTestContext;
using Quorv::UIKit::Tweeners::ScaleTweener;

namespace {

// A logo resting at scale 2.
struct ScaleTweenerTest : ::testing::Test, TweenTestContext {
    ScaleTweenerTest() {
        Engine::GameObject *logo = world.CreateGameObject("logo");
        transform = &logo->GetTransform();
        // Set before the tweener is added, so that 2 becomes the anchor.
        transform->SetLocalScale(glm::vec3(2.0f));
        scaler = logo->AddComponent<ScaleTweener>();
    }

    Engine::Transform *transform = nullptr;
    ScaleTweener *scaler = nullptr;
    const TweenKey key{1.0f, Easings::Type::OutQuad};
};

} // namespace

TEST_F(ScaleTweenerTest, ScaleToGrowsToTheAnchorAndScaleFromLeavesIt) {
    int grown = 0;
    scaler->ScaleTo(glm::vec3(0.0f), key, nullptr, [&] { ++grown; });
    EXPECT_EQ(transform->LocalScale(), glm::vec3(0.0f));
    Seconds(0.5f);
    // OutQuad is 0.75 at half time, and 0 + 2 · 0.75 = 1.5.
    EXPECT_FLOAT_EQ(transform->LocalScale().x, 1.5f);
    Seconds(0.5f);
    EXPECT_EQ(transform->LocalScale(), glm::vec3(2.0f));
    EXPECT_EQ(grown, 1);

    scaler->ScaleFrom(glm::vec3(3.0f, 1.0f, 2.0f), key);
    EXPECT_EQ(transform->LocalScale(), glm::vec3(2.0f));
    Seconds(1.0f);
    // The given scale is the end value itself, not an offset: adding it to the anchor would give
    // (5, 3, 4).
    EXPECT_EQ(transform->LocalScale(), glm::vec3(3.0f, 1.0f, 2.0f));
}

TEST_F(ScaleTweenerTest, PunchEndsExactlyAtTheAnchorAndSharesTheFromSlot) {
    int punches = 0;
    // Differs from the anchor, so a completion action that never ran would be noticed.
    glm::vec3 landedAt{0.0f};
    scaler->Punch(PunchTweenKey(glm::vec3(0.5f), 0.5f, 3, 1.0f), nullptr, [&] {
        landedAt = transform->LocalScale();
        ++punches;
    });
    Frames(1);
    EXPECT_NE(transform->LocalScale(), glm::vec3(2.0f));
    Seconds(0.5f);
    EXPECT_EQ(landedAt, glm::vec3(2.0f));

    scaler->ScaleFrom(glm::vec3(5.0f), key);
    Seconds(1.0f);
    EXPECT_EQ(transform->LocalScale(), glm::vec3(2.0f)) << "the punch serves ScaleFrom until a reset";
    EXPECT_EQ(punches, 2);

    // Empties the slot, so the next ScaleFrom makes a tween from its own arguments and reaches 5.
    scaler->ResetTweens();
    scaler->ScaleFrom(glm::vec3(5.0f), key);
    Seconds(1.0f);
    EXPECT_EQ(transform->LocalScale(), glm::vec3(5.0f));
}

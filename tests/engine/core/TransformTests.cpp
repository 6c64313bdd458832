/*
 * Fixes the conventions of Transform: angles in degrees, forward along +Z, right along +X, and a
 * positive yaw that turns forward towards right. The other tests build on these in checking
 * parenting, rotation and the active state that children inherit.
 */
#include "engine/core/World.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

using namespace Engine;

namespace {
void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace

TEST(Transform, PositiveYawTurnsForwardTowardsRight) {
    World world;
    Transform &t = world.CreateGameObject("t")->GetTransform();
    t.SetEulerAngles({0, 90, 0});
    ExpectNear(t.Forward(), {1, 0, 0});
    ExpectNear(t.Right(), {0, 0, -1});
    ExpectNear(t.EulerAngles(), {0, 90, 0});
    // Turning about all three axes and reading the angles back loses some float precision, hence
    // the wider tolerance. The yaw must return as 200, not as -160.
    t.SetEulerAngles({30, 200, 10});
    ExpectNear(t.EulerAngles(), {30, 200, 10}, 1e-2f);
}

TEST(Transform, ParentingKeepsWorldOrLocalPlacement) {
    World world;
    Transform &parent = world.CreateGameObject("p")->GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    Transform &child = world.CreateGameObject("c")->GetTransform();
    // Lies 5 along world +Z from the parent. The parent's right is (0, 0, -1) after its turn, so
    // that offset becomes -5 on its local X axis.
    child.SetPosition({10, 0, 5});

    child.SetParent(&parent, true);
    ExpectNear(child.Position(), {10, 0, 5});
    ExpectNear(child.LocalPosition(), {-5, 0, 0});

    child.SetParent(nullptr, true);
    child.SetLocalPosition({0, 0, 1});
    child.SetParent(&parent, false);
    ExpectNear(child.Position(), {11, 0, 0}); // local (0,0,1) under a parent turned right
    EXPECT_EQ(parent.ChildCount(), 1);
    child.SetParent(nullptr);
    EXPECT_EQ(parent.ChildCount(), 0);
}

TEST(Transform, LookAtAndRotateAboutWorldAxes) {
    World world;
    Transform &t = world.CreateGameObject("t")->GetTransform();
    t.LookAt({0, 0, -5});
    ExpectNear(t.Forward(), {0, 0, -1});
    // Back to no rotation, as glm::quat takes w first. The two turns of 45 degrees then add up to
    // 90.
    t.SetRotation(glm::quat(1, 0, 0, 0));
    t.Rotate({0, 45, 0}, Space::World);
    t.Rotate({0, 45, 0}, Space::World);
    ExpectNear(t.Forward(), {1, 0, 0});
}

TEST(Transform, ReparentingUnderInactiveParentDeactivatesInHierarchy) {
    World world;
    GameObject *container = world.CreateGameObject("container");
    container->SetActive(false);
    GameObject *item = world.CreateGameObject("item");
    item->GetTransform().SetParent(&container->GetTransform(), false);
    // The item's own flag is untouched; only the state worked out through its ancestors changes,
    // and it recovers once the item is detached.
    EXPECT_TRUE(item->ActiveSelf());
    EXPECT_FALSE(item->ActiveInHierarchy());
    item->GetTransform().SetParent(nullptr, false);
    EXPECT_TRUE(item->ActiveInHierarchy());
}

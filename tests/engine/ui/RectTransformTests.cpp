/*
 * Checks how a rectangle's anchors, pivot, offsets, rotation and scale turn into a size, a place
 * in its parent, window corners and a hit area. Most tests build a canvas through the context,
 * hang a rectangle under it, change its settings and compare the results with values worked out by
 * hand. Two vertical directions meet here: rectangles measure y upwards, while window points
 * measure it downwards, so expected window heights are subtracted.
 */
#include "UiTestContext.h"
#include "engine/ui/UiScreen.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <array>

using Engine::RectTransform;
using Engine::Testing::UiTestContext;

namespace {

// Compares within a thousandth of a unit, since the results come from float arithmetic; the text
// names the failing case.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char *what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

} // namespace

TEST(RectTransform, AnchorsPivotAndOffsetsPlaceTheRectInItsParent) {
    // the parent is 400x200 around its centre pivot: its local rect is (-200,-100)-(200,100)
    struct Case {
        glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        glm::vec2 expectedMin, expectedSize;
        const char *meaning;
    } cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25}, {100, 50}, "centred, fixed size"},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100}, {400, 200}, "stretched over the parent"},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-190, -95}, {380, 190}, "stretched with a margin"},
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 30}, {-190, -80}, {50, 30}, "pinned to the bottom-left"},
        {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {40, 40}, {155, 55}, {40, 40}, "pinned to the top-right"},
        {{0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 10}, {-40, 30}, {-180, 10}, {360, 30}, "a bar across the middle"},
        {{0.25f, 0}, {0.75f, 1}, {0, 1}, {5, 0}, {0, 0}, {-95, -100}, {200, 200}, "a middle column, top-left pivot"},
    };
    for (const Case &c : cases) {
        // A new context for each case, so no rectangle or canvas carries over from the one before.
        UiTestContext context;
        Engine::Canvas *canvas = context.MakeCanvas();
        RectTransform *parent = context.MakeRect(*canvas->GetTransform(), {0, 0}, {400, 200}, "parent");
        RectTransform *rect = context.MakeRect(*parent->GetTransform(), c.anchoredPosition, c.sizeDelta);
        rect->SetAnchors(c.anchorMin, c.anchorMax);
        rect->SetPivot(c.pivot);
        // The size is the anchor span times the parent's size, plus the size delta. The pivot sits
        // at the same fraction of the anchor span, moved by the anchored position. For the bar
        // across the middle: width 1 * 400 - 40 = 360 and height 0 + 30 = 30; the pivot is at (0,
        // 10), so the minimum is (0 - 0.5 * 360, 10 - 0 * 30) = (-180, 10).
        ExpectNear(rect->Rect().min, c.expectedMin, c.meaning);
        ExpectNear(rect->Rect().size, c.expectedSize, c.meaning);
        ExpectNear(rect->Size(), c.expectedSize, c.meaning);
        // LocalRect is measured from the rectangle's own pivot and not from the parent, so the
        // position plays no part: the same bar starts at (-180, 0).
        ExpectNear(rect->LocalRect().min, -c.pivot * c.expectedSize, c.meaning);
        // the parent's centre is the window's: (640, 360), y down
        std::array<glm::vec2, 4> corners;
        rect->GetWorldCorners(corners);
        // Corner 0 is the bottom-left and corner 2 the top-right. Stretched with a margin, they
        // are (640 - 190, 360 + 95) = (450, 455) and (830, 265).
        ExpectNear(corners[0], {640 + c.expectedMin.x, 360 - c.expectedMin.y}, c.meaning);
        ExpectNear(corners[2], {640 + c.expectedMin.x + c.expectedSize.x, 360 - c.expectedMin.y - c.expectedSize.y},
                   c.meaning);
    }
}

TEST(RectTransform, SetSizeOnStretchedAnchorsSolvesForTheSizeDelta) {
    UiTestContext context;
    Engine::Canvas *canvas = context.MakeCanvas();
    RectTransform *parent = context.MakeRect(*canvas->GetTransform(), {0, 0}, {400, 200}, "parent");
    RectTransform *rect = context.MakeRect(*parent->GetTransform(), {0, 0}, {0, 0});
    rect->SetAnchors({0, 0}, {1, 1});
    // The anchors already span 400x200, so the delta has to be 300 - 400 = -100 and 100 - 200 =
    // -100.
    rect->SetSize({300, 100});
    ExpectNear(rect->Size(), {300, 100}, "the size asked for");
    ExpectNear(rect->SizeDelta(), {-100, -100}, "less than the parent by the difference");
}

TEST(RectTransform, CanvasScaleMapsInterfaceUnitsToWindowPixels) {
    UiTestContext context({2560.0f, 1440.0f}); // twice the reference
    Engine::Canvas *canvas = context.MakeCanvas();
    RectTransform *rect = context.MakeRect(*canvas->GetTransform(), {10, 10}, {100, 50});
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    std::array<glm::vec2, 4> corners;
    rect->GetWorldCorners(corners);
    // One unit is two pixels here. The pivot is 10 units in from the corner, so x = 20 and y =
    // 1440 - 20 = 1420; the far corner is at (110, 60) units, which gives (220, 1320).
    ExpectNear(corners[0], {20, 1420}, "bottom-left, 20 px in from the window's bottom-left");
    ExpectNear(corners[2], {220, 1320}, "top-right");
    ExpectNear(canvas->GetComponent<RectTransform>()->Size(), {1280, 720}, "the canvas spans the reference");
}

TEST(RectTransform, RotationAndScaleTurnTheHitAreaAroundThePivot) {
    UiTestContext context;
    Engine::Canvas *canvas = context.MakeCanvas();
    RectTransform *rect = context.MakeRect(*canvas->GetTransform(), {0, 0}, {200, 100});
    // Both probes are 90 pixels from the pivot: inside the half width of 100, outside the half
    // height of 50. A quarter turn swaps the two answers.
    EXPECT_TRUE(rect->ContainsWindowPoint({640 + 90, 360}));
    EXPECT_FALSE(rect->ContainsWindowPoint({640, 360 - 90}));

    rect->GetTransform()->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    EXPECT_FALSE(rect->ContainsWindowPoint({640 + 90, 360})) << "now 100 wide";
    EXPECT_TRUE(rect->ContainsWindowPoint({640, 360 - 90})) << "and 200 high";

    // The identity rotation (w comes first) is put back so that the scale is tested alone.
    rect->GetTransform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
    rect->GetTransform()->SetLocalScale({2, 1, 1});
    EXPECT_TRUE(rect->ContainsWindowPoint({640 + 190, 360})) << "scaled to 400 wide";
    EXPECT_FALSE(rect->ContainsWindowPoint({640 + 210, 360}));
    // A zero scale has no inverse to map a window point back with, so even the pivot's own point
    // must count as outside.
    rect->GetTransform()->SetLocalScale({0, 0, 1});
    EXPECT_FALSE(rect->ContainsWindowPoint({640, 360})) << "flattened to nothing";
}

TEST(RectTransform, LooseRectsKeepTheirSizeWithoutACanvas) {
    // plain rectangles outside any canvas (sizes fitted in code) need no window
    Engine::UiScreen::ResetInternal();
    Engine::World world;
    // It has no parent to take a span from, so the size must come out of SetSize alone.
    auto *rect = world.CreateGameObject("r")->AddComponent<RectTransform>();
    rect->SetSize({200, 100});
    ExpectNear(rect->Size(), {200, 100}, "size is the size delta with coinciding anchors");
}

/*
 * Exercises how a canvas turns the window size into a scale factor, how a safe area becomes
 * anchors, and how several canvases are ordered for drawing and hit testing. Each test builds its
 * scene through UiTestContext and, where drawing or hits matter, runs a frame before reading the
 * mesh or raycasting. The safe area is set through static calls on UiScreen, not on the context,
 * so the test that sets it also clears it.
 */
#include "UiTestContext.h"
#include "engine/ui/Image.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiScreen.h"

#include <gtest/gtest.h>

#include <cmath>

using Engine::Canvas;
using Engine::RectTransform;
using Engine::UiScreen;
using Engine::Testing::UiTestContext;

// The expected scale is widthRatio^(1 - match) * heightRatio^match against a 1280 x 720 reference.
// For 2400 x 1080 the ratios are 1.875 and 1.5, so a match of 0.5 gives about 1.677. For 720 x
// 1280 they are 0.5625 and 1.7778, whose product is 1, so halfway gives exactly the reference
// scale.
TEST(Canvas, ScalerBlendsWidthAndHeightRatiosInLogSpace) {
    struct Case {
        glm::vec2 window;
        float match;
        float expected;
        const char *meaning;
    } cases[] = {
        {{1280, 720}, 0.0f, 1.0f, "the reference itself"},
        {{1280, 720}, 1.0f, 1.0f, "the reference itself, by height"},
        {{2400, 1080}, 0.0f, 1.875f, "wide phone by width"},
        {{2400, 1080}, 1.0f, 1.5f, "wide phone by height"},
        {{2400, 1080}, 0.5f, std::sqrt(1.875f * 1.5f), "wide phone, halfway: the geometric mean"},
        {{720, 1280}, 0.0f, 0.5625f, "portrait by width"},
        {{720, 1280}, 1.0f, 1280.0f / 720.0f, "portrait by height"},
        {{720, 1280}, 0.5f, 1.0f, "portrait halfway: the ratios cancel"},
        {{0, 0}, 0.5f, 1.0f, "no window yet"},
    };
    for (const Case &c : cases) {
        UiTestContext context(c.window);
        Canvas *canvas = context.MakeCanvas();
        canvas->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas->ScaleFactor(), c.expected, 1e-4f) << c.meaning;
        // With an empty window the scale falls back to 1, so size times scale has no window extent
        // to be compared with.
        if (c.window.x > 0.0f) {
            const glm::vec2 size = canvas->GetComponent<RectTransform>()->Size();
            EXPECT_NEAR(size.x * c.expected, c.window.x, 1e-2f) << c.meaning << ": the canvas fills the window";
            EXPECT_NEAR(size.y * c.expected, c.window.y, 1e-2f) << c.meaning;
        }
    }
}

TEST(Canvas, RejectsANonPositiveReferenceAndClampsTheMatch) {
    UiTestContext context;
    Canvas *canvas = context.MakeCanvas();
    // One zero component is enough to refuse the whole pair: the valid 720 is not taken on its
    // own, and the previous resolution stays.
    canvas->SetReferenceResolution({0, 720});
    EXPECT_EQ(canvas->ReferenceResolution(), glm::vec2(1280, 720));
    canvas->SetMatchWidthOrHeight(3.0f);
    EXPECT_FLOAT_EQ(canvas->MatchWidthOrHeight(), 1.0f);
}

TEST(SafeArea, AnchorsFollowTheSafeRectangleAndItsChanges) {
    UiTestContext context({2400.0f, 1080.0f});
    Canvas *canvas = context.MakeCanvas();
    RectTransform *rect = context.MakeRect(*canvas->GetTransform(), {30, 30}, {10, 10}, "safe");
    auto *safe = rect->GetGameObject()->AddComponent<Engine::SafeArea>();
    EXPECT_EQ(rect->AnchorMin(), glm::vec2(0, 0)) << "no safe area set: the whole window";
    EXPECT_EQ(rect->AnchorMax(), glm::vec2(1, 1));
    EXPECT_EQ(rect->SizeDelta(), glm::vec2(0, 0));
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0, 0));

    // a notch on the left and a home bar at the bottom
    UiScreen::SetSafeArea({{120, 60}, {2160, 1020}});
    context.Frame();
    EXPECT_NEAR(rect->AnchorMin().x, 120.0f / 2400.0f, 1e-6f);
    EXPECT_NEAR(rect->AnchorMin().y, 60.0f / 1080.0f, 1e-6f);
    EXPECT_NEAR(rect->AnchorMax().x, 2280.0f / 2400.0f, 1e-6f);
    EXPECT_NEAR(rect->AnchorMax().y, 1.0f, 1e-6f);
    std::array<glm::vec2, 4> corners;
    rect->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 120.0f, 1e-2f) << "in window pixels";
    // Corner 0 is the bottom-left one. World corners use window pixels with y growing downwards,
    // so 60 px above the bottom reads as 1020.
    EXPECT_NEAR(corners[0].y, 1080.0f - 60.0f, 1e-2f);

    UiScreen::ClearSafeArea();
    // No frame runs before the next check, so switching the component off and on must itself bring
    // the anchors up to date.
    safe->SetEnabled(false);
    safe->SetEnabled(true);
    EXPECT_EQ(rect->AnchorMin(), glm::vec2(0, 0)) << "re-applied on enable";
}

TEST(Canvas, SortingOrderAndTheEnabledSwitchDecideWhatDrawsAndWhatIsHit) {
    UiTestContext context;
    Canvas *high = context.MakeCanvas(5, "high");
    Canvas *low = context.MakeCanvas(-1, "low"); // created later, still below
    auto *top = context.Make<Engine::Image>(*high->GetTransform(), {0, 0}, {100, 100}, "top");
    auto *bottom = context.Make<Engine::Image>(*low->GetTransform(), {0, 0}, {100, 100}, "bottom");
    top->SetColor({1, 0, 0, 1});
    bottom->SetColor({0, 0, 1, 1});
    context.Frame();
    // Each plain image contributes one quad of four vertices, so vertices 0 to 3 belong to the
    // first canvas drawn and 4 to 7 to the second.
    ASSERT_EQ(context.mesh.vertices.size(), 8u);
    EXPECT_EQ(context.mesh.vertices[0].b, 255) << "the low canvas draws first";
    EXPECT_EQ(context.mesh.vertices[4].r, 255) << "the high one over it";
    EXPECT_EQ(context.ui.Raycast({640, 360}), top->GetGameObject());

    // Two ways of hiding are covered: this one disables only the Canvas component, the later one
    // deactivates the whole game object. Both must remove the quads and the hits.
    high->SetEnabled(false);
    context.Frame();
    EXPECT_EQ(context.mesh.vertices.size(), 4u);
    EXPECT_EQ(context.ui.Raycast({640, 360}), bottom->GetGameObject());
    low->GetGameObject()->SetActive(false);
    context.Frame();
    EXPECT_TRUE(context.mesh.vertices.empty());
    EXPECT_EQ(context.ui.Raycast({640, 360}), nullptr);
}

TEST(CanvasScaler, AMinimumScaleHoldsInSmallWindowsAndChangesNothingInLargerOnes) {
    const glm::vec2 reference{1280.0f, 720.0f};
    const struct {
        glm::vec2 window;
        float expected;
        const char *meaning;
    } cases[] = {
        {{320.0f, 200.0f}, 0.3f, "a tiny window is held at the minimum"},
        {{1280.0f, 720.0f}, 1.0f, "the reference size is untouched"},
        {{640.0f, 360.0f}, 0.5f, "half size is above the minimum"},
    };
    // The tiny window has ratios 0.25 and 0.278, which blend to about 0.264 and are raised to 0.3.
    // At 640 x 360 both ratios are 0.5, so the minimum has no effect.
    for (const auto &c : cases)
        EXPECT_NEAR(Engine::Canvas::ScaleFactorFor(c.window, reference, 0.5f, 0.3f), c.expected, 1e-4f) << c.meaning;
    EXPECT_LT(Engine::Canvas::ScaleFactorFor({320.0f, 200.0f}, reference, 0.5f), 0.3f) << "without one it goes lower";
}

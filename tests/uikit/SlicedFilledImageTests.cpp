/*
 * Has a sliced, partly filled image write its mesh and reads the quads back to check their extents
 * and texture coordinates. The fixture's bar is 100 by 30 with borders of 10, so its full grid
 * splits at 10 and 90 across and at 10 and 20 upward. Other tests cover hit testing, the rule for
 * marking the mesh dirty, a slider that turns a value into a fill amount, and a component that
 * hides a canvas on the first frame.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiMeshWriter.h"
#include "uikit/HideCanvasOnStart.h"
#include "uikit/SlicedFilledImage.h"
#include "uikit/SlicedFilledImageSlider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using Quorv::UIKit::SlicedFilledImage;
using Quorv::UIKit::SlicedFilledImageSlider;
using Direction = SlicedFilledImage::FillDirection;

namespace {

// One drawn quad: its corners' extent and its texture rectangle.
struct Quad {
    float x0, x1, y0, y1, u0, u1, v0, v1;
};

// A 30x30 texture whose border is 10 texels all round, drawn over a 100x30
// bar; the fully transparent top-left corner texel tells hit tests apart.
class SlicedFill : public ::testing::Test {
protected:
    SlicedFill() : texture(30, 30, "bar") {
        std::vector<std::uint8_t> rgba(30 * 30 * 4, 255);
        // Texel rows count from the bottom, so row 29 is the top one. Its first texel starts at
        // byte 870 * 4 = 3480, and the 3 added picks its alpha byte.
        rgba[(29 * 30 + 0) * 4 + 3] = 0; // top-left texel
        texture.SetPixels(std::move(rgba));
        image = world.CreateGameObject("Bar")->AddComponent<SlicedFilledImage>();
        image->SetSprite(&sprite);
    }

    std::vector<Quad> Draw(Engine::UiRect rect = {glm::vec2(0.0f), glm::vec2(100.0f, 30.0f)}) {
        Engine::UiMesh mesh;
        Engine::UiMeshWriter writer;
        writer.Begin(mesh);
        Engine::UiDrawContext context;
        context.frame.rect = rect;
        image->Populate(writer, context);
        std::vector<Quad> quads;
        // Relies on each quad being four vertices in a row, with vertices 0 and 2 at opposite
        // corners and vertex 0 at the lower coordinates.
        for (std::size_t i = 0; i + 3 < mesh.vertices.size(); i += 4) {
            const Engine::UiVertex &a = mesh.vertices[i], &c = mesh.vertices[i + 2];
            quads.push_back({a.position.x, c.position.x, a.position.y, c.position.y, a.uv.x, c.uv.x, a.uv.y, c.uv.y});
        }
        EXPECT_EQ(mesh.indices.size(), quads.size() * 6) << "two triangles a quad";
        return quads;
    }
    // The quads in one row of the grid (y0 equal), left to right.
    static std::vector<Quad> Row(const std::vector<Quad> &quads, float y0) {
        std::vector<Quad> row;
        for (const Quad &q : quads)
            if (std::abs(q.y0 - y0) < 1e-4f) row.push_back(q);
        // Sorting by left edge keeps the tests independent of the order in which the cells are
        // written.
        std::sort(row.begin(), row.end(), [](const Quad &a, const Quad &b) { return a.x0 < b.x0; });
        return row;
    }

    Engine::World world;
    // Must stay above the sprite: members are built in order of declaration, and the sprite is
    // given this texture's address.
    Engine::Texture texture;
    Engine::Sprite sprite{"bar", &texture, Engine::UiRect{glm::vec2(0.0f), glm::vec2(30.0f)}, glm::vec4(10.0f)};
    SlicedFilledImage *image = nullptr;
};

} // namespace

// Half of a bar with 10-unit borders filled to the right: the left border
// cell whole, the middle up to half the total width, no right border cell.
TEST_F(SlicedFill, HalfARightFillDrawsTheLeftBorderWholeAndTheMiddleToTheHalfway) {
    image->SetFillAmount(0.5f);
    const std::vector<Quad> quads = Draw();
    ASSERT_EQ(quads.size(), 6u) << "three rows of two cells";
    const std::vector<Quad> row = Row(quads, 10.0f);
    ASSERT_EQ(row.size(), 2u);
    EXPECT_FLOAT_EQ(row[0].x0, 0.0f);
    EXPECT_FLOAT_EQ(row[0].x1, 10.0f);
    EXPECT_FLOAT_EQ(row[0].u1, 10.0f / 30.0f) << "the border cell keeps its whole texture";
    EXPECT_FLOAT_EQ(row[1].x0, 10.0f);
    EXPECT_FLOAT_EQ(row[1].x1, 50.0f);
    // The middle column runs from 10 to 90, and 40 of its 80 units are filled. Half of its third
    // of the texture is therefore shown, and u ends at 1/3 + 1/6 = 0.5.
    EXPECT_FLOAT_EQ(row[1].u1, 10.0f / 30.0f + (10.0f / 30.0f) * 0.5f) << "the middle's texture cut with it";
    for (const Quad &q : quads) EXPECT_LE(q.x1, 50.0f + 1e-4f);
}

// The same half from each side: the cells toward the fill's start are whole.
TEST_F(SlicedFill, EachDirectionFillsFromItsOwnEnd) {
    const struct {
        Direction direction;
        float lo, hi; // the drawn extent along the fill
        bool horizontal;
    } cases[] = {
        {Direction::Right, 0.0f, 50.0f, true},
        {Direction::Left, 50.0f, 100.0f, true},
        {Direction::Up, 0.0f, 15.0f, false},
        {Direction::Down, 15.0f, 30.0f, false},
    };
    // The y axis points up, so Down starts at the top edge and half of it covers 15 to 30. Half of
    // 30 ends inside the middle row, which spans 10 to 20, so the vertical cases cut that row as
    // the horizontal ones cut the middle column.
    for (const auto &c : cases) {
        image->SetFillDirection(c.direction);
        image->SetFillAmount(0.5f);
        const std::vector<Quad> quads = Draw();
        ASSERT_FALSE(quads.empty());
        // Both start far outside the bar so that the first quad replaces them; the assertion above
        // makes sure there is one.
        float lo = 1e9f, hi = -1e9f;
        for (const Quad &q : quads) {
            lo = std::min(lo, c.horizontal ? q.x0 : q.y0);
            hi = std::max(hi, c.horizontal ? q.x1 : q.y1);
        }
        EXPECT_NEAR(lo, c.lo, 1e-4f) << static_cast<int>(c.direction);
        EXPECT_NEAR(hi, c.hi, 1e-4f) << static_cast<int>(c.direction);
    }
}

TEST_F(SlicedFill, BelowOneThousandthNothingIsDrawnAndAtItAStub) {
    image->SetFillAmount(0.0009f);
    EXPECT_TRUE(Draw().empty());
    // A thousandth of the 100 unit width is 0.1, which lies well within the 10 unit left border.
    image->SetFillAmount(0.001f);
    const std::vector<Quad> stub = Draw();
    ASSERT_FALSE(stub.empty());
    for (const Quad &q : stub) EXPECT_LE(q.x1, 0.1f + 1e-4f) << "a sliver of the left border";
    image->SetSprite(nullptr);
    image->SetFillAmount(0.0f);
    ASSERT_EQ(Draw().size(), 1u) << "without a sprite the plain rectangle, whatever the fill";
}

// Borders wider than the element shrink in proportion and meet in the middle.
TEST_F(SlicedFill, BordersWiderThanTheElementMeetInTheMiddle) {
    // Two borders of 10 need 20 units but have 15, so each is scaled by 0.75 to 7.5. The axes
    // shrink separately: the height of 30 is enough for its borders, so the middle row is still
    // found at y = 10.
    const std::vector<Quad> quads = Draw({glm::vec2(0.0f), glm::vec2(15.0f, 30.0f)});
    const std::vector<Quad> row = Row(quads, 10.0f);
    ASSERT_EQ(row.size(), 2u) << "the middle column has no width left";
    EXPECT_FLOAT_EQ(row[0].x1, 7.5f);
    EXPECT_FLOAT_EQ(row[1].x0, 7.5f);
    EXPECT_FLOAT_EQ(row[1].x1, 15.0f);
}

TEST_F(SlicedFill, TheMiddleCellIsLeftOutWhenNotFilledAndTheMultiplierScalesTheBorders) {
    image->SetFillCenter(false);
    // The fill amount has not been touched and starts out full, so eight is the whole grid of nine
    // cells less its middle.
    EXPECT_EQ(Draw().size(), 8u);
    image->SetFillCenter(true);
    image->SetPixelsPerUnitMultiplier(2.0f); // 10 texels become 5 units
    EXPECT_FLOAT_EQ(image->pixelsPerUnit(), 2.0f);
    // The bottom border shrinks as well, so the middle row now begins at y = 5 and has to be
    // looked up there.
    EXPECT_FLOAT_EQ(Row(Draw(), 5.0f).front().x1, 5.0f);
    // Texels are divided by the multiplier to get units, so a written 0 is raised to the minimum
    // instead of being kept.
    image->SetPixelsPerUnitMultiplier(0.0f);
    EXPECT_FLOAT_EQ(image->pixelsPerUnitMultiplier(), SlicedFilledImage::kMinimumPixelsPerUnitMultiplier);
}

TEST_F(SlicedFill, TheFillIsHeldWithinZeroToOneAndOnlyChangesMarkTheMesh) {
    // NaN compares false with everything, so it can slip through a plain range check; it has to
    // end up as 0.
    const struct {
        float written, kept;
    } cases[] = {{1.5f, 1.0f}, {-1.0f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}, {0.25f, 0.25f}};
    for (const auto &c : cases) {
        image->SetFillAmount(c.written);
        EXPECT_FLOAT_EQ(image->fillAmount(), c.kept) << c.written;
    }
    // Drawing clears the dirty mark. The loop left the fill at 0.25 and the direction still has
    // its initial value, Right, so the three writes below repeat what is already there.
    Draw();
    EXPECT_FALSE(image->IsMeshDirty());
    image->SetFillAmount(0.25f);
    image->SetFillDirection(Direction::Right);
    image->SetSprite(&sprite);
    EXPECT_FALSE(image->IsMeshDirty()) << "the same values change nothing";
    image->SetFillAmount(0.3f);
    EXPECT_TRUE(image->IsMeshDirty());
}

TEST_F(SlicedFill, HitsFollowTheThresholdAndTheTexelsAlpha) {
    const Engine::UiRect rect{glm::vec2(0.0f), glm::vec2(100.0f, 30.0f)};
    // The topLeft point lies in a corner cell, which is drawn at one unit per texel, so it lands
    // on column 0 of row 29, the transparent texel.
    const glm::vec2 topLeft{0.1f, 29.9f}, middle{50.0f, 15.0f}, outside{120.0f, 15.0f};
    EXPECT_TRUE(image->IsRaycastLocationValid(topLeft, rect)) << "threshold 0: every point inside";
    EXPECT_FALSE(image->IsRaycastLocationValid(outside, rect));
    image->SetAlphaHitTestMinimumThreshold(0.5f);
    EXPECT_FALSE(image->IsRaycastLocationValid(topLeft, rect)) << "the transparent corner texel";
    EXPECT_TRUE(image->IsRaycastLocationValid(middle, rect));
    // No texel's alpha can exceed 1, so even the opaque middle is refused.
    image->SetAlphaHitTestMinimumThreshold(1.5f);
    EXPECT_FALSE(image->IsRaycastLocationValid(middle, rect)) << "above 1: nothing hits";
}

TEST(SlicedFilledImageSlider, ValuesMapOntoTheFillBetweenTheBounds) {
    Engine::World world;
    Engine::GameObject *bar = world.CreateGameObject("Bar");
    auto *image = bar->AddComponent<SlicedFilledImage>();
    auto *slider = bar->AddComponent<SlicedFilledImageSlider>();
    slider->SetImage(image);
    slider->SetMinValue(10.0f);
    slider->SetMaxValue(20.0f);
    // The fill is the value's share of the way from 10 to 20, held within 0 to 1: 15 gives 5 / 10
    // = 0.5, while 30 and 5 lie outside the bounds and stop at the ends.
    const struct {
        float value, fill;
    } cases[] = {{15.0f, 0.5f}, {30.0f, 1.0f}, {5.0f, 0.0f}, {10.0f, 0.0f}, {20.0f, 1.0f}};
    for (const auto &c : cases) {
        slider->SetValue(c.value);
        EXPECT_FLOAT_EQ(image->fillAmount(), c.fill) << c.value;
    }
    // With both bounds at 20 the range is zero and cannot be divided by, so the value is only
    // compared with the bound.
    slider->SetMinValue(20.0f); // bounds that meet: full from them on, empty below
    slider->SetValue(20.0f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    slider->SetValue(19.0f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
}

TEST(HideCanvasOnStart, TheCanvasIsHiddenBeforeTheFirstFrameAndLeftAloneAfter) {
    Engine::World world;
    Engine::GameObject *root = world.CreateGameObject("Panel");
    root->AddComponent<Engine::RectTransform>();
    auto *canvas = root->AddComponent<Engine::Canvas>();
    auto *hide = root->AddComponent<Quorv::UIKit::HideCanvasOnStart>();
    EXPECT_TRUE(canvas->Enabled()) << "until the first frame";
    world.RunFrames(1);
    EXPECT_FALSE(canvas->Enabled());
    EXPECT_FALSE(hide->Enabled()) << "it stands aside";
    // The component disabled itself after hiding the canvas, so it does not undo this. Two frames
    // are run to show that the hiding happens once and not on every frame.
    canvas->SetEnabled(true);
    world.RunFrames(2);
    EXPECT_TRUE(canvas->Enabled()) << "shown later, it stays shown";
}

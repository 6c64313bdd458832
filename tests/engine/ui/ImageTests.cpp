/*
 * Checks the geometry that images produce for radial, horizontal and vertical fills, nine-slice
 * borders and preserved aspect ratios. Each test configures an image, runs a frame and inspects
 * the resulting UiMesh, either vertex by vertex or through the area and coverage helpers.
 * Positions are window pixels with y growing downwards, whereas texture v grows upwards, so the
 * top of an image has the smaller y but the larger v.
 */
#include "UiTestContext.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using Engine::Image;
using Engine::UiMesh;
using Engine::Testing::UiTestContext;

namespace {

// Half the absolute cross product of two edges. Dropping the sign makes the result independent of
// winding order.
float TriangleArea(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}

// Overlapping triangles are counted once each, so a match with the expected area shows a correct
// tiling only together with checks on where the mesh lies.
float MeshArea(const UiMesh &mesh) {
    float area = 0.0f;
    // Comparing i + 2 with the size avoids unsigned underflow on an empty mesh and ignores an
    // incomplete last triangle.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        area += TriangleArea(mesh.vertices[mesh.indices[i]].position, mesh.vertices[mesh.indices[i + 1]].position,
                             mesh.vertices[mesh.indices[i + 2]].position);
    return area;
}

// A point lies inside a triangle, or on its edge, when the three triangles it forms with the edges
// add up to the whole area; outside, the sum is larger. The tolerance scales with the triangle,
// and triangles without area are skipped.
bool Covers(const UiMesh &mesh, glm::vec2 p) {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec2 a = mesh.vertices[mesh.indices[i]].position;
        const glm::vec2 b = mesh.vertices[mesh.indices[i + 1]].position;
        const glm::vec2 c = mesh.vertices[mesh.indices[i + 2]].position;
        const float whole = TriangleArea(a, b, c);
        if (whole > 0.0f &&
            std::abs(TriangleArea(p, b, c) + TriangleArea(a, p, c) + TriangleArea(a, b, p) - whole) < whole * 1e-4f)
            return true;
    }
    return false;
}

// One image of `size` in the middle of the window (centre 640, 360).
class ImageTest : public ::testing::Test {
protected:
    Image *MakeImage(glm::vec2 size) {
        Engine::Canvas *canvas = context.MakeCanvas();
        return context.Make<Image>(*canvas->GetTransform(), {0, 0}, size, "image");
    }

    UiTestContext context;
};

} // namespace

TEST_F(ImageTest, RadialFillCoversItsShareOfTheSquareFromTheOrigin) {
    // window y grows downwards: "up" from the centre is a smaller y
    struct Case {
        Image::Origin origin;
        bool clockwise;
        float amount;
        glm::vec2 inside, outside; // offsets from the centre, window pixels
    } cases[] = {
        {Image::Origin::Top, true, 0.25f, {20, -20}, {-20, -20}},  // the top-right quarter
        {Image::Origin::Top, false, 0.25f, {-20, -20}, {20, -20}}, // the top-left quarter
        {Image::Origin::Bottom, true, 0.5f, {-20, 10}, {20, 10}},  // the left half, going up from the bottom
        {Image::Origin::Right, true, 0.125f, {40, 10}, {10, 40}},  // from the right edge down to the corner
        {Image::Origin::Left, true, 0.75f, {-20, -20}, {-20, 20}}, // all but the bottom-left quarter
        {Image::Origin::Top, true, 1.0f, {-45, 45}, {0, 60}},      // whole
        {Image::Origin::Top, true, 0.0f, {0, 60}, {20, -20}},      // nothing
    };
    for (const Case &c : cases) {
        // A separate context per case leaves just one image in the mesh, so the measured area
        // belongs to this case alone.
        UiTestContext fresh;
        Image *image = fresh.Make<Image>(*fresh.MakeCanvas()->GetTransform(), {0, 0}, {100, 100});
        image->SetType(Image::Type::Filled);
        image->SetFillMethod(Image::FillMethod::Radial360);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        fresh.Frame();
        const glm::vec2 center{640, 360};
        // The square is 100 x 100, so an amount of 0.125 means 1250 square pixels: the triangle
        // with 50 px legs between the centre, the middle of the right edge and a corner. The area
        // alone would not reveal a wrong origin or direction, which the two points below do.
        EXPECT_NEAR(MeshArea(fresh.mesh), 10000.0f * c.amount, 0.5f)
            << "origin " << static_cast<int>(c.origin) << " amount " << c.amount;
        // An empty fill has no inside point, so only the outside check applies to it.
        if (c.amount > 0.0f) {
            EXPECT_TRUE(Covers(fresh.mesh, center + c.inside)) << c.amount;
        }
        EXPECT_FALSE(Covers(fresh.mesh, center + c.outside)) << c.amount;
    }
}

TEST_F(ImageTest, HorizontalAndVerticalFillsCutTheRectangleAndItsTexture) {
    struct Case {
        Image::FillMethod method;
        Image::Origin origin;
        glm::vec2 min, max; // window pixels
        // Two texture limits are enough to tell the cuts apart. Filling a quarter from the left
        // ends at u = 0.25, and filling a quarter from the top starts at v = 0.75, so the texture
        // is cut rather than squeezed.
        float uMax, vMin;
    } cases[] = {
        {Image::FillMethod::Horizontal, Image::Origin::Left, {540, 310}, {590, 410}, 0.25f, 0.0f},
        {Image::FillMethod::Horizontal, Image::Origin::Right, {690, 310}, {740, 410}, 1.0f, 0.0f},
        {Image::FillMethod::Vertical, Image::Origin::Bottom, {540, 385}, {740, 410}, 1.0f, 0.0f},
        {Image::FillMethod::Vertical, Image::Origin::Top, {540, 310}, {740, 335}, 1.0f, 0.75f},
    };
    // The image spans 540 to 740 across and 310 to 410 down, so a quarter is a strip 50 px wide or
    // 25 px high.
    Image *image = MakeImage({200, 100});
    image->SetType(Image::Type::Filled);
    image->SetFillAmount(0.25f);
    for (const Case &c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        context.Frame();
        ASSERT_EQ(context.mesh.vertices.size(), 4u);
        // The bounds start inverted so that the first vertex replaces both ends.
        glm::vec2 lo(1e9f), hi(-1e9f), uvLo(1e9f), uvHi(-1e9f);
        for (const Engine::UiVertex &v : context.mesh.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            uvLo = glm::min(uvLo, v.uv);
            uvHi = glm::max(uvHi, v.uv);
        }
        EXPECT_NEAR(lo.x, c.min.x, 1e-3f);
        EXPECT_NEAR(lo.y, c.min.y, 1e-3f);
        EXPECT_NEAR(hi.x, c.max.x, 1e-3f);
        EXPECT_NEAR(hi.y, c.max.y, 1e-3f);
        EXPECT_NEAR(uvHi.x, c.uMax, 1e-4f);
        EXPECT_NEAR(uvLo.y, c.vMin, 1e-4f);
    }
}

TEST_F(ImageTest, NineSliceCornersKeepTheirSizeWhileTheMiddleStretches) {
    Engine::Texture atlas(64, 64, "atlas");
    Engine::Sprite panel("panel", &atlas, {{0, 0}, {32, 32}}, {8, 8, 8, 8});
    struct Case {
        glm::vec2 size;
        float pixelsPerUnit;
        glm::vec2 corner; // window pixels
        std::size_t pieces;
        const char *meaning;
    } cases[] = {
        {{200, 100}, 100.0f, {8, 8}, 9, "borders as drawn"},
        {{200, 100}, 200.0f, {4, 4}, 9, "a denser sprite: half-size borders"},
        {{10, 100}, 100.0f, {5, 8}, 6, "too narrow for both borders: they shrink to share it, no middle column"},
    };
    // Borders are 8 px, scaled by 100 / pixelsPerUnit, so 200 gives 4 px. At a width of 10 the two
    // 8 px borders do not fit and get 5 px each, which leaves no middle column: two columns by
    // three rows make 6 pieces. The height still has room, so the corner stays 8 px high.
    for (const Case &c : cases) {
        UiTestContext fresh;
        Engine::Sprite sprite("panel", &atlas, panel.PixelRect(), panel.Border(), c.pixelsPerUnit);
        Image *image = fresh.Make<Image>(*fresh.MakeCanvas()->GetTransform(), {0, 0}, c.size);
        image->SetSprite(&sprite);
        image->SetType(Image::Type::Sliced);
        fresh.Frame();
        ASSERT_EQ(fresh.mesh.vertices.size(), c.pieces * 4u) << c.meaning;
        // the first quad is the bottom-left corner: bl, tl, tr, br
        const Engine::UiVertex *corner = &fresh.mesh.vertices[0];
        EXPECT_NEAR(corner[2].position.x - corner[0].position.x, c.corner.x, 1e-3f) << c.meaning;
        // Vertex 2 is the top-right one and has the smaller window y, hence the reversed
        // subtraction compared with the width.
        EXPECT_NEAR(corner[0].position.y - corner[2].position.y, c.corner.y, 1e-3f) << c.meaning;
        EXPECT_NEAR(corner[2].uv.x, 8.0f / 64.0f, 1e-5f) << c.meaning << ": the corner's texels, whatever its size";
        EXPECT_NEAR(corner[2].uv.y, 8.0f / 64.0f, 1e-5f) << c.meaning;
        EXPECT_NEAR(MeshArea(fresh.mesh), c.size.x * c.size.y, 0.5f) << c.meaning << ": the pieces tile the rectangle";
    }
}

// The 100 x 50 sprite is twice as wide as it is high, so in a 200 x 200 rectangle the width limits
// it to 200 x 100. Centred on y = 360, it runs from 310 to 410, with vertex 0 at the bottom-left
// and vertex 2 at the top-right.
TEST_F(ImageTest, PreserveAspectCentresTheSpriteInsideTheRectangle) {
    Engine::Sprite badge("badge", glm::vec2(100, 50));
    Image *image = MakeImage({200, 200});
    image->SetSprite(&badge);
    image->SetPreserveAspect(true);
    context.Frame();
    ASSERT_EQ(context.mesh.vertices.size(), 4u);
    EXPECT_NEAR(context.mesh.vertices[0].position.x, 540.0f, 1e-3f);
    EXPECT_NEAR(context.mesh.vertices[0].position.y, 410.0f, 1e-3f) << "200 x 100, centred";
    EXPECT_NEAR(context.mesh.vertices[2].position.y, 310.0f, 1e-3f);
}

/*
 * Draws hand-built interface meshes through the real renderer and reads pixels back to check where
 * quads land and how they blend, clip and sample. The fixture owns one mesh and gives the renderer
 * its address once, so a test fills the mesh and calls Draw, which leaves the frame in the shared
 * pixel buffer. Several tests first draw the bare scene and use it as the reference for pixels the
 * interface must leave alone. The last test mainly counts heap allocations over repeated frames
 * instead.
 */
#include "HeapCounter.h"
#include "RenderTestContext.h"
#include "engine/graphics/Texture.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/UiMesh.h"

#include <array>
#include <cstdlib>

using namespace Engine;
using Engine::Testing::RenderTestContext;
using Engine::Testing::Rgba;

namespace {

using Color = std::array<std::uint8_t, 4>;
constexpr Color kWhite{255, 255, 255, 255};

// The interface over the test scene. Positions are window pixels from the
// top-left, as the toolkit writes them.
class UiRendering : public RenderTestContext {
protected:
    void SetUp() override {
        RenderTestContext::SetUp();
        // A skip raised in the base set-up returns from that method but not from this one, so it
        // has to be asked for before the renderer is touched.
        if (IsSkipped()) return;
        // The renderer keeps the address, so quads added later show in the next Draw without
        // another call.
        renderer->SetUiMesh(&mesh);
    }

    // A quad in a batch of its own; its top edge samples the texture's top
    // row (v = 1), as images are stored bottom row first.
    UiBatch &AddQuad(glm::vec2 min, glm::vec2 max, Color color) {
        // Taken before the corners are pushed, so the indices name this quad's own vertices: a
        // second quad gets first = 4 and the indices 4, 5, 6, 4, 6, 7.
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        // Top-left, top-right, bottom-right, bottom-left; the two triangles share the diagonal
        // from corner 0 to corner 2.
        const glm::vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
        const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        for (int i = 0; i < 4; ++i)
            mesh.vertices.push_back({corners[i], uvs[i], color[0], color[1], color[2], color[3]});
        UiBatch batch;
        batch.firstIndex = static_cast<std::uint32_t>(mesh.indices.size());
        batch.indexCount = 6;
        for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(first + k);
        mesh.batches.push_back(batch);
        // The reference points into the mesh, and adding another batch may move it, so callers
        // finish setting its fields before the next AddQuad.
        return mesh.batches.back();
    }

    // The scene alone, to compare what the interface covers against.
    std::vector<std::uint8_t> DrawWithoutInterface() {
        // Detaching leaves the mesh's contents alone; it is attached again below so that the next
        // Draw shows the interface.
        renderer->SetUiMesh(nullptr);
        Draw();
        renderer->SetUiMesh(&mesh);
        // Returned as a copy, because the next Draw writes over the shared pixels.
        return pixels;
    }

    // Rows are stored bottom first, so y = 0 from the top reads row kHeight - 1.
    Rgba At(int x, int yFromTop) const { return PixelAt(x, kHeight - 1 - yFromTop); }
    static Rgba At(const std::vector<std::uint8_t> &image, int x, int yFromTop) {
        // Four bytes a pixel: x = 10 on the lowest row starts at byte 40.
        const std::size_t i =
            (static_cast<std::size_t>(kHeight - 1 - yFromTop) * kWidth + static_cast<std::size_t>(x)) * 4u;
        return {image[i], image[i + 1], image[i + 2], image[i + 3]};
    }

    UiMesh mesh;
};

// Alpha is left out of the comparison, so a test that cares about it has to check it separately.
bool Near(const Rgba &a, const Rgba &b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

} // namespace

TEST_F(UiRendering, QuadsShowOverTheSceneWhereAndAsTheMeshSays) {
    // a 2x2 image, nearest so each quarter of its quad shows one texel
    Texture checker(2, 2, "checker");
    checker.SetPixels({255, 0, 0, 255, 0, 255, 0, 255,       // bottom row: red, green
                       0, 0, 255, 255, 255, 255, 255, 255}); // top row: blue, white
    checker.SetFiltered(false);

    AddQuad({10, 10}, {50, 40}, kWhite);
    AddQuad({60, 10}, {100, 40}, {255, 0, 0, 128});
    AddQuad({110, 10}, {150, 50}, kWhite).texture = &checker;
    UiBatch &clipped = AddQuad({160, 10}, {260, 60}, kWhite);
    clipped.clip = true;
    clipped.clipMin = {180, 20};
    clipped.clipMax = {220, 40};
    AddQuad({270, 10}, {310, 40}, kWhite); // after a clipped batch: the scissor is off again
    const Rgba white{255, 255, 255, 255};

    for (bool post : {false, true}) {
        SCOPED_TRACE(post ? "post-processing on" : "post-processing off");
        renderer->Settings().postProcessing = post;
        // The reference is drawn again for each setting, since post-processing may change the
        // scene's own colours.
        const std::vector<std::uint8_t> scene = DrawWithoutInterface();
        Draw();
        struct Case {
            const char *what;
            int x, y;
            bool covered; // else the scene shows unchanged
        };
        // Quads and clips cover their minimum edge but not their maximum: a quad from 10 to 50
        // fills the pixels 10 to 49, whose centres run from 10.5 to 49.5. The cases sit on both
        // sides of such edges to catch a shift of one pixel.
        const Case edges[] = {
            {"the white quad's top-left pixel", 10, 10, true},
            {"its bottom-right pixel", 49, 39, true},
            {"left of it", 9, 25, false},
            {"right of it", 50, 25, false},
            {"above it", 30, 9, false},
            {"below it", 30, 40, false},
            {"inside the clip", 200, 30, true},
            {"the clip's top-left pixel", 180, 20, true},
            {"the clip's bottom-right pixel", 219, 39, true},
            {"in the quad, left of the clip", 170, 30, false},
            {"in the quad, above the clip", 200, 15, false},
            {"in the quad, right of the clip", 230, 30, false},
            {"in the quad, below the clip", 200, 45, false},
            {"the quad after the clipped one", 290, 25, true},
        };
        for (const Case &c : edges) {
            if (c.covered)
                EXPECT_EQ(At(c.x, c.y), white) << c.what << ": colours are not tone mapped";
            else
                EXPECT_EQ(At(c.x, c.y), At(scene, c.x, c.y)) << c.what;
        }
        // straight alpha: half of the red over half of what is below
        const Rgba below = At(scene, 80, 25);
        // With 100 in red and green below, red becomes (32640 + 12700) / 255 = 177 and green 12700
        // / 255 = 49. The integer division cuts off the fraction, while the graphics card may
        // round, hence the tolerance of 2.
        const Rgba blended{(255 * 128 + below.r * 127) / 255, below.g * 127 / 255, below.b * 127 / 255, below.a};
        EXPECT_TRUE(Near(At(80, 25), blended, 2)) << At(80, 25) << " over " << below;
        EXPECT_EQ(At(80, 25).a, below.a) << "the image's alpha is kept";

        const Rgba blue{0, 0, 255, 255}, red{255, 0, 0, 255}, green{0, 255, 0, 255};
        // The quad is 40 pixels wide and high, so each texel fills 20 by 20. Pixel (120, 20) is in
        // the upper left quarter, which samples the left texel of the image's top row.
        EXPECT_EQ(At(120, 20), blue) << "the texture's top row at the quad's top";
        EXPECT_EQ(At(140, 20), white);
        EXPECT_EQ(At(120, 40), red);
        EXPECT_EQ(At(140, 40), green);
    }

    // changed pixels are uploaded again
    checker.SetPixels(std::vector<std::uint8_t>(16, 255));
    Draw();
    // This pixel was red in both passes above, so white can only come from the new texels.
    EXPECT_EQ(At(120, 40), white);
}

TEST_F(UiRendering, DebugTextStaysReadableOverTheInterface) {
    AddQuad({10, 10}, {60, 50}, kWhite);
    renderer->AddDebugText(20, 12, "H", {0.0f, 1.0f, 0.0f, 1.0f}, 3);
    Draw();
    // One pixel in from the text's corner and also inside the quad, so green here means the text
    // was drawn on top. The next pixel is in the quad but away from the letter, and stays white.
    EXPECT_EQ(At(21, 13), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(At(40, 45), (Rgba{255, 255, 255, 255}));
}

TEST_F(UiRendering, ACameraImageShowsThroughABatchOfItsRenderTexture) {
    RenderTexture minimap(32, 32);
    GameObject *eye = world->CreateGameObject("minimap camera");
    Camera *minimapCamera = eye->AddComponent<Camera>();
    minimapCamera->SetTargetTexture(&minimap);
    // A mask with no bits set leaves the camera nothing to draw, so the minimap holds just its
    // clear colour.
    minimapCamera->SetCullingMask(0);
    minimapCamera->SetClearColor({0.0f, 1.0f, 0.0f, 1.0f});
    AddQuad({200, 100}, {260, 160}, kWhite).renderTexture = &minimap;
    for (bool post : {false, true}) {
        renderer->Settings().postProcessing = post;
        Draw();
        EXPECT_TRUE(Near(At(230, 130), {0, 255, 0, 255}, 1)) << "post " << post << ": " << At(230, 130);
    }
}

TEST_F(UiRendering, WithoutAScreenCameraTheInterfaceStandsOnBlack) {
    AddQuad({10, 10}, {50, 40}, kWhite);
    Draw(); // the scene is left in the back buffer
    camera->SetEnabled(false);
    Draw();
    EXPECT_EQ(At(30, 25), (Rgba{255, 255, 255, 255}));
    // This pixel lies outside the quad, so it shows what the frame was cleared to; the first Draw
    // above gave it a scene image that must not survive.
    EXPECT_EQ(At(200, 120), (Rgba{0, 0, 0, 255})) << "not last frame's image";
}

TEST_F(UiRendering, AMalformedMeshDrawsWhatIsSoundAndNeverCrashes) {
    struct Case {
        const char *why;
        void (*spoil)(UiMesh &);
        bool quadShows;
    };
    // The lambdas capture nothing, which lets them be kept as plain function pointers. The sound
    // mesh has 4 vertices and 6 indices: index 99 is out of range, a count of 60 is cut to 6 and
    // still draws the whole quad, and a start of 600 leaves nothing. The clip is 20 - 40 = -20
    // pixels wide.
    const Case cases[] = {
        {"an index past the vertices: nothing is drawn", [](UiMesh &m) { m.indices[4] = 99; }, false},
        {"a batch running past the indices is cut at their end", [](UiMesh &m) { m.batches[0].indexCount = 60; }, true},
        {"a batch starting past the indices draws nothing", [](UiMesh &m) { m.batches[0].firstIndex = 600; }, false},
        {"a clip with no area hides its batch",
         [](UiMesh &m) {
             m.batches[0].clip = true;
             m.batches[0].clipMin = {40, 40};
             m.batches[0].clipMax = {20, 60};
         },
         false},
    };
    const std::vector<std::uint8_t> scene = DrawWithoutInterface();
    for (const Case &c : cases) {
        // Each case damages the mesh, so it is built afresh before the next one.
        mesh.Clear();
        AddQuad({10, 10}, {50, 40}, kWhite);
        c.spoil(mesh);
        Draw();
        if (c.quadShows)
            EXPECT_EQ(At(30, 25), (Rgba{255, 255, 255, 255})) << c.why;
        else
            EXPECT_EQ(pixels, scene) << c.why;
    }
}

TEST_F(UiRendering, ABusyScreenGrowsTheBuffersOnceAndThenAllocatesNothing) {
    if (!Engine::Testing::HeapCounterWorks()) GTEST_SKIP() << "another allocation counter is linked in";
    renderer->Settings().postProcessing = true;
    Texture atlas(64, 64, "atlas");
    RenderTexture minimap(32, 32);
    world->CreateGameObject("minimap camera")->AddComponent<Camera>()->SetTargetTexture(&minimap);
    // a screenful of glyph-sized quads: more than the buffers start with
    auto fill = [&] {
        // The refill runs inside the counted frames too, so clearing the mesh has to keep its
        // storage for the count to stay at zero.
        mesh.Clear();
        AddQuad({0, 0}, {320, 180}, {10, 20, 30, 100});
        for (int i = 0; i < 3000; ++i) {
            // 100 columns by 30 rows, 3 pixels apart: the last quad, i = 2999, starts at (297, 87)
            // and covers the pixel (298, 88) checked at the end.
            const float x = static_cast<float>(i % 100) * 3.0f, y = static_cast<float>(i / 100) * 3.0f;
            AddQuad({x, y}, {x + 2, y + 2}, kWhite).texture = &atlas;
        }
        UiBatch &map = AddQuad({250, 110}, {310, 170}, kWhite);
        map.renderTexture = &minimap;
        map.clip = true;
        map.clipMin = {260, 120};
        map.clipMax = {300, 160};
    };
    // Warm-up frames: growth is allowed here, before the count starts.
    for (int i = 0; i < 3; ++i) {
        fill();
        renderer->Render(*world);
    }
    const std::uint64_t before = Engine::Testing::HeapAllocations();
    for (int i = 0; i < 10; ++i) {
        fill();
        renderer->Render(*world);
    }
    EXPECT_EQ(Engine::Testing::HeapAllocations() - before, 0u);
    // Left until after the count, since reading the frame back may allocate.
    Draw();
    EXPECT_EQ(At(298, 88), (Rgba{255, 255, 255, 255})) << "the last quad, past the first capacity, is drawn";
}

/*
 * Renders a cube on a floor under a sun and reads the pixels back to check culling, shadows,
 * blending, sky, fog, post-processing and overlays. The fixture supplies the world, camera, cube,
 * floor and renderer. Draw() renders and refreshes `pixels`, which PixelAt reads by screen
 * position and PixelOf by the world point that lands there, so anything needed later is copied
 * before the next Draw(). A test usually draws a baseline, changes one thing, draws again and
 * compares. Whole images are compared exactly where nothing may change, and colours by a margin
 * where only the direction of a change matters.
 */
#include "HeapCounter.h"
#include "RenderTestContext.h"
#include "engine/fx/ParticleRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/RenderTexture.h"

#include <glm/trigonometric.hpp>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stb/stb_image.h>

using namespace Engine;
using Engine::Testing::RenderTestContext;
using Engine::Testing::Rgba;

namespace {

using GLRendering = RenderTestContext;

// The tolerance applies to each colour channel separately, and alpha is left out.
bool Near(const Rgba &a, const Rgba &b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Grey of any brightness gives 0 and orange a negative value, so this measures a shift in hue
// apart from how light the pixel is.
int Blueness(const Rgba &c) { return c.b - c.r; }

} // namespace

TEST_F(GLRendering, ALitCubeOnTheFloorCoversItsPixelsAndTheClearColourShowsElsewhere) {
    Draw();
    const Rgba clear = ClearPixel();
    const Rgba cubeFront = PixelOf({0.0f, 0.5f, -0.5f});
    const Rgba cubeTop = PixelOf({0.0f, 1.0f, 0.0f});
    EXPECT_NE(cubeFront, clear);
    EXPECT_NE(PixelOf({2.0f, 0.0f, -2.0f}), clear) << "the floor is drawn";
    // PixelAt counts rows from the bottom, so kHeight - 2 is the second row from the top.
    EXPECT_EQ(PixelAt(kWidth / 2, kHeight - 2), clear) << "above the far edge of the floor";
    EXPECT_EQ(PixelAt(2, kHeight - 2), clear);
    // the sun is overhead to the right: the top catches more of it than the front
    EXPECT_GT(cubeTop.Brightness(), cubeFront.Brightness());
    EXPECT_GT(cubeFront.r, cubeFront.b) << "the cube keeps its orange: " << cubeFront;
}

TEST_F(GLRendering, ACulledObjectDrawsNothing) {
    Material red("red", {1.0f, 0.0f, 0.0f, 1.0f});
    struct Case {
        const char *why;
        glm::vec3 position;
        int layer;
    };
    const Case cases[] = {
        {"behind the camera", {0.0f, 3.0f, -9.0f}, 0},
        {"far off to the side", {40.0f, 0.5f, 0.0f}, 0},
        {"in plain view on a layer the camera does not see", {1.5f, 0.5f, -1.5f}, 5},
    };
    // Only layer 5 is cleared from the mask. The first two cubes are on layer 0, so only their
    // position can get them culled.
    camera->SetCullingMask(~(1u << 5));
    Draw();
    const std::vector<std::uint8_t> without = pixels;
    const int culledBefore = renderer->CulledCount();
    for (const Case &c : cases) {
        GameObject *extra = AddCube("extra", c.position, &red);
        extra->SetLayer(c.layer);
        Draw();
        EXPECT_EQ(pixels, without) << c.why;
        EXPECT_EQ(renderer->CulledCount(), culledBefore + 1) << c.why;
        // Switching the cube off before the next case keeps the expected count at one more than
        // the baseline; left active, it would be counted again beside the next cube.
        extra->SetActive(false);
    }
    // the layer case, seen once the mask lets it in
    camera->SetCullingMask(~0u);
    GameObject *visible = AddCube("extra", cases[2].position, &red);
    visible->SetLayer(5);
    Draw();
    EXPECT_NE(pixels, without) << "the same cube on a seen layer shows";
}

TEST_F(GLRendering, TwoDrawsOfTheSameSceneGiveIdenticalPixels) {
    // Post-processing adds passes and targets that persist between frames, so exact equality also
    // shows that nothing of the first frame leaks into the second.
    renderer->Settings().postProcessing = true;
    Draw();
    const std::vector<std::uint8_t> first = pixels;
    Draw();
    EXPECT_EQ(pixels, first);
}

TEST_F(GLRendering, TheShadowDarkensTheFloorBesideTheCubeAwayFromTheSun) {
    // With the sun at 45 degrees, a cube 1 high throws a shadow 1 long. It runs from the cube's
    // side at x -0.5 to -1.5, and this point lies in its middle.
    const glm::vec3 inShadow{-1.0f, 0.0f, 0.0f}; // the sun comes from +x, 45 degrees up
    const glm::vec3 inSun{1.5f, 0.0f, -1.0f};
    renderer->Settings().shadows = false;
    Draw();
    const Rgba shadowSpotUnshadowed = PixelOf(inShadow), sunSpotUnshadowed = PixelOf(inSun);
    renderer->Settings().shadows = true;
    Draw();
    // Each spot is compared with itself when shadows are off, so floor colour and sun angle cancel
    // out and only the shadow remains.
    EXPECT_LT(PixelOf(inShadow).Brightness(), shadowSpotUnshadowed.Brightness() * 3 / 4);
    EXPECT_NEAR(PixelOf(inSun).Brightness(), sunSpotUnshadowed.Brightness(), 6) << "no shadow acne in the sun";

    // Shadows stay enabled here. The floor must brighten again because this one mesh no longer
    // casts.
    cube->GetComponent<MeshRenderer>()->SetCastShadows(false);
    Draw();
    EXPECT_NEAR(PixelOf(inShadow).Brightness(), shadowSpotUnshadowed.Brightness(), 6);
}

TEST_F(GLRendering, ACameraIntoARenderTextureShowsOnAQuadThatUsesIt) {
    RenderTexture target(64, 64);
    GameObject *monitorEye = world->CreateGameObject("monitor camera");
    Camera *monitorCamera = monitorEye->AddComponent<Camera>();
    monitorCamera->SetTargetTexture(&target);
    monitorCamera->SetDepth(-1); // drawn before the screen camera samples it
    // With an empty mask the camera draws no objects, so the texture holds nothing but its green
    // clear colour.
    monitorCamera->SetCullingMask(0);
    monitorCamera->SetClearColor({0.0f, 1.0f, 0.0f, 1.0f});

    Material screen("screen", glm::vec4(1.0f));
    screen.SetMainTexture(&target);
    Mesh quad("quad");
    Mesh::BuildPlane(quad, 1.5f);
    GameObject *monitor = world->CreateGameObject("monitor");
    // The quad is lifted 0.01 off the floor, because two surfaces at the same height would compete
    // for the same depth.
    monitor->GetTransform().SetPosition({1.8f, 0.01f, -1.5f});
    monitor->AddComponent<MeshRenderer>(&quad, &screen);
    Draw();

    std::vector<std::uint8_t> texturePixels;
    int w = 0, h = 0;
    // Passing the target reads back the texture instead of the screen. Pixels are four bytes each,
    // so index 0 is red and index 1 green of the first one.
    ASSERT_TRUE(renderer->ReadPixels(texturePixels, w, h, &target));
    ASSERT_EQ(w * h * 4, static_cast<int>(texturePixels.size()));
    EXPECT_EQ(texturePixels[0], 0);
    EXPECT_EQ(texturePixels[1], 255);

    const Rgba onQuad = PixelOf({1.8f, 0.01f, -1.5f});
    EXPECT_GT(onQuad.g, onQuad.r + 60) << onQuad;
    EXPECT_GT(onQuad.g, onQuad.b + 60) << onQuad;
    const Rgba floorBeside = PixelOf({3.0f, 0.0f, -1.5f});
    EXPECT_LT(floorBeside.g, floorBeside.r + 10) << "the floor around it stays grey: " << floorBeside;
}

TEST_F(GLRendering, PostProcessingTonesTheSceneAndItsEffectsSwitchOff) {
    renderer->Settings().postProcessing = true;
    // Bloom and vignette are off so that the tone curve acts alone on the clear colour. Each
    // effect is then switched on by itself and compared with a pixel taken without it.
    renderer->Settings().bloom = false;
    renderer->Settings().vignette = false;
    Draw();
    EXPECT_TRUE(Near(PixelAt(kWidth / 2, kHeight - 2), ClearPixel(), 1))
        << PixelAt(kWidth / 2, kHeight - 2) << ": the clear colour comes through the tone curve as authored";
    const Rgba corner = PixelAt(1, kHeight - 2);

    renderer->Settings().vignette = true;
    Draw();
    EXPECT_LT(PixelAt(1, kHeight - 2).Brightness(), corner.Brightness() - 20) << "the vignette darkens corners";

    // a glowing cube: with bloom its light spills past its edge
    Material glow("glow", {1.0f, 1.0f, 1.0f, 1.0f});
    // An emission of 6 is far brighter than a screen pixel can show, which gives bloom plenty of
    // light to spread.
    glow.SetEmission({6.0f, 6.0f, 6.0f});
    cube->GetComponent<MeshRenderer>()->SetMaterial(&glow);
    renderer->Settings().vignette = false;
    // The cube's top is at y 1, so the point is 0.25 outside it and can only brighten through
    // light spilled over the edge.
    const glm::vec3 besideTheCube{0.0f, 1.25f, 0.0f}; // just above its top, against the sky
    Draw();
    const Rgba withoutBloom = PixelOf(besideTheCube);
    renderer->Settings().bloom = true;
    Draw();
    EXPECT_GT(PixelOf(besideTheCube).Brightness(), withoutBloom.Brightness() + 20);
}

TEST_F(GLRendering, AScreenshotIsAPngWithTheTopRowFirst) {
    Draw();
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "zindar-render-screenshot.png";
    ASSERT_TRUE(renderer->SaveScreenshot(path.string()));
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels fixes the stride at four bytes a pixel, whatever the file holds;
    // `channels` receives the file's own count.
    std::uint8_t *png = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
    ASSERT_NE(png, nullptr);
    ASSERT_EQ(w, kWidth);
    ASSERT_EQ(h, kHeight);
    // PNG row 0 is the framebuffer's top row
    const glm::ivec2 cubeAt = ScreenPoint({0.0f, 0.5f, -0.5f});
    // The file counts rows from the top and the framebuffer from the bottom, so framebuffer row 0
    // is file row kHeight - 1. The pixel offset is then multiplied by the four bytes of a pixel.
    const std::size_t i =
        (static_cast<std::size_t>(kHeight - 1 - cubeAt.y) * kWidth + static_cast<std::size_t>(cubeAt.x)) * 4u;
    const Rgba fromFile{png[i], png[i + 1], png[i + 2], png[i + 3]};
    EXPECT_EQ(fromFile, PixelAt(cubeAt.x, cubeAt.y));
    stbi_image_free(png);
    // The copy has to come before the removal below, which takes the temporary file away.
    if (const char *keep = std::getenv("ZINDAR_KEEP_SCREENSHOT"))
        std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(path);
}

TEST_F(GLRendering, PointLightsBrightenWhatIsNearThem) {
    const glm::vec3 spot{-2.5f, 0.0f, -2.0f};
    Draw();
    const Rgba dark = PixelOf(spot);
    PointLight flash;
    // The light hangs 0.8 above the spot, well inside its range of 3.
    flash.position = spot + glm::vec3(0.0f, 0.8f, 0.0f);
    flash.color = {1.0f, 0.6f, 0.2f};
    flash.intensity = 4.0f;
    flash.range = 3.0f;
    renderer->AddPointLight(flash);
    Draw();
    EXPECT_GT(PixelOf(spot).Brightness(), dark.Brightness() + 30);
    renderer->ClearPointLights();
    Draw();
    // Exact equality: once cleared, a light leaves no trace in the next frame.
    EXPECT_EQ(PixelOf(spot), dark);
}

TEST_F(GLRendering, AWarmFrameAllocatesNothing) {
    // If the counter does not work, the final check for zero allocations would pass without
    // proving anything, so the test is skipped.
    if (!Engine::Testing::HeapCounterWorks()) GTEST_SKIP() << "another allocation counter is linked in";
    renderer->Settings().postProcessing = true;
    renderer->GetLighting().skyGradient = true;
    Material glass("glass", {0.3f, 0.6f, 1.0f, 0.35f});
    AddCube("glass", {1.5f, 0.5f, -1.5f}, &glass);
    AddCube("more glass", {-1.5f, 0.5f, -1.5f}, &glass);
    GameObject *tracerObject = world->CreateGameObject("tracer");
    // The trail holds at most 8 points. The 12 warm-up frames fill it, so the measured frames run
    // with a full trail.
    auto *tracer = tracerObject->AddComponent<TrailRenderer>(8);
    tracer->SetEmitting(true);
    tracer->SetTime(1.0f);
    // As a child of the tracer it moves along with it, which gives a second trail with another
    // alignment and blend mode at no extra cost in the loop.
    auto *skid = world->CreateGameObject("skid", &tracerObject->GetTransform())->AddComponent<TrailRenderer>(8);
    skid->SetEmitting(true);
    skid->SetAlignment(TrailRenderer::Alignment::Flat);
    skid->SetBlend(TrailRenderer::BlendMode::Additive);
    float travelled = 0.0f;
    RenderTexture target(32, 32);
    GameObject *monitorEye = world->CreateGameObject("monitor camera");
    monitorEye->AddComponent<Camera>()->SetTargetTexture(&target);
    cube->GetComponent<MeshRenderer>()->SetInterpolated(true);
    GameObject *sparks = world->CreateGameObject("sparks");
    auto *system = sparks->AddComponent<ParticleSystem>(64);
    sparks->AddComponent<ParticleRenderer>();
    system->Emit(64);
    // One whole frame: refill the per-frame lights, lines and text, render, then move and advance
    // the world. Both the warm-up and the measured loop call it, so they do the same work.
    auto frame = [&] {
        renderer->CapturePhysicsState(*world);
        renderer->ClearPointLights();
        renderer->AddPointLight({{1.0f, 1.0f, -1.0f}, {1.0f, 0.5f, 0.2f}, 3.0f, 4.0f});
        renderer->ClearDebugLines();
        // past both capacities: the rest is dropped, not stored
        for (int i = 0; i < Renderer::kMaxDebugLines + 10; ++i)
            renderer->AddDebugLine({0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 1.0f});
        // Each string has 31 characters, 24 without its spaces. One string per 16 characters of
        // capacity, and two more, therefore overruns the limit whether or not spaces are counted.
        for (int i = 0; i < Renderer::kMaxDebugTextCharacters / 16 + 2; ++i)
            renderer->AddDebugText(4, 4 + i, "frame 16.7 ms (60 fps) sim 2 ms", {1.0f, 1.0f, 1.0f, 1.0f});
        renderer->Render(*world, 0.5f);
        // Each frame advances 0.3 radians on a circle of radius 3, about 0.9 units, so the trails
        // keep receiving new points.
        travelled += 0.3f;
        tracerObject->GetTransform().SetPosition({std::sin(travelled) * 3.0f, 1.0f, std::cos(travelled) * 3.0f});
        world->RunFrames(1); // the particles move and age, the trails lay points
        system->Emit(2);
    };
    for (int i = 0; i < 12; ++i) frame(); // uploads and targets are made here, the trails fill
    // These checks prove that every limit was really reached, so the count below covers frames at
    // full load.
    EXPECT_EQ(renderer->DebugLineCount(), Renderer::kMaxDebugLines);
    EXPECT_EQ(renderer->DebugGlyphCount(), Renderer::kMaxDebugTextCharacters);
    EXPECT_EQ(tracer->PointCount(), 8u);
    // The count is read after the warm-up and compared as a difference, which leaves out the
    // first-time allocations.
    const std::uint64_t before = Engine::Testing::HeapAllocations();
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(Engine::Testing::HeapAllocations() - before, 0u);
}

TEST_F(GLRendering, ParticlesAreDrawnAsFacingQuadsBlendedOverTheScene) {
    const glm::vec3 spot{-2.0f, 0.6f, -2.5f}; // in the air above the floor, clear of the cube
    GameObject *sparks = world->CreateGameObject("sparks");
    sparks->GetTransform().SetPosition(spot);
    auto *system = sparks->AddComponent<ParticleSystem>(16);
    system->SetStartLifetime(100.0f); // they stay put while the test looks
    system->SetStartVelocity(glm::vec3(0.0f));
    auto *particles = sparks->AddComponent<ParticleRenderer>();
    particles->SetSize(0.8f);
    Draw();
    // This copy, taken before any particle exists, is what both cases at the end must reproduce
    // exactly.
    const std::vector<std::uint8_t> empty = pixels;
    const Rgba floorBehind = PixelOf(spot);
    const glm::vec3 far{2.0f, 0.0f, -2.5f};
    const Rgba farBefore = PixelOf(far);

    system->Emit(4);
    system->SetStartColor({0.1f, 0.1f, 0.1f, 1.0f});
    Draw();
    EXPECT_GT(PixelOf(spot).Brightness(), floorBehind.Brightness()) << "additive light only adds";
    EXPECT_EQ(PixelOf(far), farBefore) << "the quads cover only their own spot";

    // The same dark particles stay alive and only the blend mode changes. Additive blending could
    // only lighten the floor, while alpha blending covers it.
    particles->SetBlend(ParticleRenderer::BlendMode::Alpha); // dark smoke over a light floor
    Draw();
    EXPECT_LT(PixelOf(spot).Brightness(), floorBehind.Brightness() - 60);

    struct Case {
        const char *why;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"on a layer the camera does not see",
         [&] {
             sparks->SetLayer(6);
             camera->SetCullingMask(~(1u << 6));
         }},
        {"the system cleared",
         [&] {
             // The cases run in order and build on each other. The mask is restored first, so the
             // particles are missing because they were cleared and not because the camera still
             // skips their layer.
             camera->SetCullingMask(~0u);
             system->Clear();
         }},
    };
    for (const Case &c : cases) {
        c.act();
        Draw();
        EXPECT_EQ(pixels, empty) << c.why;
    }
}

TEST_F(GLRendering, AnOverlayCameraThatClearsOnlyDepthKeepsTheImageBelowIt) {
    Material marker("marker", {0.1f, 0.9f, 0.2f, 1.0f});
    GameObject *badge = AddCube("badge", {1.5f, 0.5f, -1.5f}, &marker);
    badge->SetLayer(7);
    // The two masks are complements: the main camera sees everything but layer 7 and the overlay
    // sees only layer 7. Each cube can therefore come from one camera alone.
    camera->SetCullingMask(~(1u << 7));
    GameObject *overlayEye = world->CreateGameObject("overlay camera");
    // The overlay takes the main camera's position and rotation, so the badge appears where
    // PixelOf looks for it.
    overlayEye->GetTransform().SetPosition(camera->GetTransform()->Position());
    overlayEye->GetTransform().SetRotation(camera->GetTransform()->Rotation());
    Camera *overlay = overlayEye->AddComponent<Camera>();
    overlay->SetDepth(1);
    overlay->SetCullingMask(1u << 7);
    // Clearing depth lets the badge draw whatever the first camera left in the depth buffer, while
    // the colours already there are kept.
    overlay->SetClearFlags(Camera::ClearFlags::Depth);
    for (bool post : {false, true}) {
        renderer->Settings().postProcessing = post;
        Draw();
        const Rgba cubeFront = PixelOf({0.0f, 0.5f, -0.5f}), badgeFront = PixelOf({1.5f, 0.5f, -2.0f});
        EXPECT_GT(cubeFront.r, cubeFront.g + 40) << "post " << post << ": the main camera's cube stays, " << cubeFront;
        EXPECT_GT(badgeFront.g, badgeFront.r + 40) << "post " << post << ": the overlay draws on top, " << badgeFront;
    }
}

TEST_F(GLRendering, TrailsDrawRibbonsThatFadeWithAgeAndTurnAsTheirAlignmentSays) {
    // a skid mark lying on the floor, laid over a sixth of a second
    Draw();
    const std::vector<std::uint8_t> bare = pixels;
    // The samples lie 0.2 inside the ends of the trail, which runs from x -3.5 to -0.7, so they
    // fall on the ribbon and not on its edge.
    const Rgba oldEndBefore = PixelOf({-3.3f, 0.0f, -3.0f}), newEndBefore = PixelOf({-0.9f, 0.0f, -3.0f});
    const Rgba besideBefore = PixelOf({-2.0f, 0.0f, -3.6f});
    TrailRenderer *skid = LayTrail({-3.5f, 0.0f, -3.0f}, {-0.7f, 0.0f, -3.0f}, 11);
    skid->SetAlignment(TrailRenderer::Alignment::Flat);
    // The oldest point is about 0.167 s old, so roughly a sixth of its 0.2 s is left: (0.2 -
    // 0.167) / 0.2.
    skid->SetTime(0.2f); // the oldest point is nearly gone
    Draw();
    const Rgba oldEnd = PixelOf({-3.3f, 0.0f, -3.0f}), newEnd = PixelOf({-0.9f, 0.0f, -3.0f});
    EXPECT_LT(newEnd.Brightness(), newEndBefore.Brightness() * 2 / 3) << "the fresh end darkens the floor";
    EXPECT_GT(oldEnd.Brightness(), oldEndBefore.Brightness() * 4 / 5) << "the old end has almost faded";
    EXPECT_EQ(PixelOf({-2.0f, 0.0f, -3.6f}), besideBefore) << "0.6 m aside of a 0.3 m ribbon";

    skid->SetBlend(TrailRenderer::BlendMode::Additive);
    // A bright colour is needed for this mode, since adding a dark one would hardly change the
    // floor.
    skid->SetColor({1.0f, 0.6f, 0.2f, 1.0f});
    Draw();
    EXPECT_GT(PixelOf({-0.9f, 0.0f, -3.0f}).Brightness(), newEndBefore.Brightness() + 40) << "additive only adds";

    skid->GetGameObject()->SetLayer(6);
    camera->SetCullingMask(~(1u << 6));
    const int culledBefore = renderer->CulledCount();
    Draw();
    EXPECT_EQ(pixels, bare) << "on a layer the camera does not see";
    EXPECT_GT(renderer->CulledCount(), culledBefore);
    // The skid is switched off so that only the tracer can change the pixel tested below.
    skid->GetGameObject()->SetActive(false);

    // a tracer at eye height crossing the view: facing the camera it shows;
    // lying flat it is seen edge on and vanishes
    TrailRenderer *tracer = LayTrail({-1.5f, 3.0f, 0.0f}, {1.5f, 3.0f, 0.0f}, 8);
    // The point is 0.08 below the line and half the width is 0.15, so a ribbon facing the camera
    // covers it.
    const glm::vec3 belowTheLine{0.0f, 2.92f, 0.0f}; // within its 0.3 m, clear of the floor behind
    struct Case {
        TrailRenderer::Alignment alignment;
        bool shows;
    };
    for (const Case &c : {Case{TrailRenderer::Alignment::View, true}, Case{TrailRenderer::Alignment::Flat, false}}) {
        tracer->SetAlignment(c.alignment);
        Draw();
        // The background at this point is the clear colour, so any other value means the ribbon
        // was drawn there.
        EXPECT_EQ(PixelOf(belowTheLine) != ClearPixel(), c.shows) << "view-aligned " << (c.shows ? "shows" : "hides");
    }
}

TEST_F(GLRendering, TransparentMaterialsBlendBackToFrontWithoutHidingOrShadowingWhatIsBehind) {
    // on the line from the eye to the cube's front face
    const glm::vec3 eye = camera->GetTransform()->Position(), cubeFront{0.0f, 0.5f, -0.5f};
    // t = 0 is the eye and t = 1 the cube's front, so a smaller t is nearer. Every point on this
    // line lands on the same pixel, which lets one PixelOf call judge whatever is placed along it.
    auto onTheLine = [&](float t) { return eye + (cubeFront - eye) * t; };
    Material blue("blue", {0.1f, 0.2f, 1.0f, 1.0f});
    GameObject *pane = AddCube("pane", onTheLine(0.5f), &blue);
    Draw();
    // The opaque pane and the bare cube are the two extremes. Seen through glass, the pixel must
    // be redder than the first and bluer than the second.
    const Rgba opaqueBlue = PixelOf(cubeFront);
    pane->SetActive(false);
    Draw();
    const Rgba bareCube = PixelOf(cubeFront);

    // Lowering alpha below 1 on the same material is all it takes to turn the pane into glass.
    blue.SetColor({0.1f, 0.2f, 1.0f, 0.5f});
    pane->SetActive(true);
    Draw();
    const Rgba throughGlass = PixelOf(cubeFront);
    EXPECT_GT(throughGlass.r, opaqueBlue.r + 40) << "the orange cube shows through: " << throughGlass;
    EXPECT_GT(throughGlass.b, bareCube.b + 40) << "tinted by the glass: " << throughGlass;

    const glm::vec3 shadowSpot{2.0f, 0.0f, -1.0f}; // in the sun, below a glass box up-sun of it
    const Rgba shadowSpotBefore = PixelOf(shadowSpot);

    // From the spot to the box is 1.5 across and 1.5 up, which is the sun's 45 degrees, so an
    // opaque box here would shade the spot.
    GameObject *glassBox = AddCube("glass box", {3.5f, 1.5f, -1.0f}, &blue);
    Draw();
    EXPECT_EQ(PixelOf(shadowSpot), shadowSpotBefore) << "glass casts no shadow";
    glassBox->SetActive(false);

    // sparks behind the glass still show: the glass wrote no depth
    GameObject *sparks = world->CreateGameObject("sparks");
    // At 0.7 the sparks are between the pane at 0.5 and the cube at 1. Had the pane written depth,
    // they would fail the depth test and vanish.
    sparks->GetTransform().SetPosition(onTheLine(0.7f));
    auto *system = sparks->AddComponent<ParticleSystem>(4);
    system->SetStartLifetime(100.0f);
    system->SetStartVelocity(glm::vec3(0.0f));
    sparks->AddComponent<ParticleRenderer>()->SetSize(0.6f);
    system->Emit(4);
    Draw();
    EXPECT_GT(PixelOf(cubeFront).Brightness(), throughGlass.Brightness() + 30);
    sparks->SetActive(false);

    // two panes on the line: the nearer one is over the farther whichever came first
    pane->SetActive(false);
    Material red("red", {1.0f, 0.1f, 0.1f, 0.6f});
    // Red is placed nearer in both passes and only the order of creation changes. Drawn last, red
    // at alpha 0.6 leaves 0.4 of what is behind it; drawn first, it would be half covered by blue.
    for (bool nearFirst : {true, false}) {
        GameObject *a = AddCube("pane a", onTheLine(nearFirst ? 0.3f : 0.55f), nearFirst ? &red : &blue);
        GameObject *b = AddCube("pane b", onTheLine(nearFirst ? 0.55f : 0.3f), nearFirst ? &blue : &red);
        Draw();
        const Rgba both = PixelOf(cubeFront);
        EXPECT_GT(both.r, both.b + 30) << "near pane made " << (nearFirst ? "first" : "last") << ": " << both;
        // Both panes are switched off so that the next pass sees only its own two.
        a->SetActive(false);
        b->SetActive(false);
    }
}

TEST_F(GLRendering, TheSkyGradientTurnsWithTheCameraAndFogFadesIntoItsHorizon) {
    renderer->GetLighting().skyGradient = true;
    renderer->Settings().vignette = false;
    floor->SetActive(false); // nothing but the cube in front of the sky
    camera->GetTransform()->SetPosition({0.0f, 2.0f, -6.0f});
    camera->GetTransform()->LookAt({0.0f, 2.0f, 0.0f}); // level: the horizon runs across the middle
    GameObject *overlayEye = world->CreateGameObject("overlay camera");
    Camera *overlay = overlayEye->AddComponent<Camera>();
    overlay->SetDepth(1);
    overlay->SetCullingMask(0);
    overlay->SetClearFlags(Camera::ClearFlags::Depth); // paints no sky over the image below
    RenderTexture target(16, 16);
    Camera *monitor = world->CreateGameObject("monitor camera")->AddComponent<Camera>();
    // This camera has a flat clear colour while the sky gradient is on, so its texture shows
    // whether the gradient stays out of render targets.
    monitor->SetTargetTexture(&target);
    monitor->SetClearColor({0.0f, 1.0f, 0.0f, 1.0f});
    monitor->SetCullingMask(0);

    for (bool post : {false, true}) {
        renderer->Settings().postProcessing = post;
        // The previous pass ends with thick fog, which would hide the gradient, so it is reset
        // before the sky is measured.
        renderer->GetLighting().fogDensity = 0.0f;
        camera->GetTransform()->LookAt({0.0f, 2.0f, 0.0f});
        Draw();
        const Rgba top = PixelAt(kWidth / 2, kHeight - 1), horizon = PixelAt(kWidth / 2, kHeight / 2),
                   bottom = PixelAt(kWidth / 2, 0);
        EXPECT_GT(Blueness(top), Blueness(horizon) + 20) << "post " << post << ": deeper blue up high";
        EXPECT_LT(top.Brightness(), horizon.Brightness() - 30) << "post " << post;
        EXPECT_LT(bottom.Brightness(), horizon.Brightness() - 60) << "post " << post << ": ground below";
        const Rgba cubeFront = PixelOf({0.0f, 0.5f, -0.5f});
        EXPECT_GT(cubeFront.r, cubeFront.b + 20) << "post " << post << ": the cube is drawn over it, " << cubeFront;

        // The camera is 6 units from the target plane, so raising the target by 6 * tan(25
        // degrees), about 2.8, tilts the view up by 25 degrees.
        camera->GetTransform()->LookAt({0.0f, 2.0f + 6.0f * std::tan(glm::radians(25.0f)), 0.0f});
        Draw();
        EXPECT_GT(Blueness(PixelAt(kWidth / 2, kHeight / 2)), Blueness(horizon) + 15)
            << "post " << post << ": looking up, the middle of the screen is higher sky";

        // The view is levelled again so that the middle pixel is once more the horizon, the colour
        // the fogged cube is compared with.
        camera->GetTransform()->LookAt({0.0f, 2.0f, 0.0f});
        renderer->GetLighting().fogDensity = 5.0f;
        Draw();
        EXPECT_TRUE(Near(PixelOf({0.0f, 0.5f, -0.5f}), PixelAt(kWidth / 2, kHeight / 2), 3))
            << "post " << post << ": thick fog melts the cube into the horizon, " << PixelOf({0.0f, 0.5f, -0.5f})
            << " vs " << PixelAt(kWidth / 2, kHeight / 2);

        std::vector<std::uint8_t> texturePixels;
        int w = 0, h = 0;
        ASSERT_TRUE(renderer->ReadPixels(texturePixels, w, h, &target));
        // The first and last pixels are opposite corners. A gradient would differ between bottom
        // and top, while a flat clear leaves green at 255 in both. The last one starts 4 bytes
        // before the end.
        for (std::size_t i : {std::size_t{0}, texturePixels.size() - 4})
            EXPECT_EQ(texturePixels[i + 1], 255) << "post " << post << ": a render texture keeps its flat clear";
    }
}

TEST_F(GLRendering, DebugLinesAndTextShowTheirColourOverTheSceneUntilCleared) {
    const glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f}, green{0.0f, 1.0f, 0.0f, 1.0f};
    // whether a pixel of the exact colour lies within a pixel of where a point lands
    auto lineAt = [&](glm::vec3 point, Rgba color) {
        const glm::ivec2 p = ScreenPoint(point);
        // A thin line may be rasterised one pixel away from the rounded screen point, so the 3 by
        // 3 block around it is searched.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (Near(PixelAt(p.x + dx, p.y + dy), color, 2)) return true;
        return false;
    };
    const Rgba pureRed{255, 0, 0, 255}, pureGreen{0, 255, 0, 255};
    for (bool post : {false, true}) {
        renderer->Settings().postProcessing = post;
        // Lines and text persist until cleared, so each pass starts by clearing them before it
        // takes its baseline.
        renderer->ClearDebugLines();
        Draw();
        const std::vector<std::uint8_t> without = pixels;
        renderer->AddDebugLine({-3.0f, 1.5f, -1.0f}, {3.0f, 1.5f, -1.0f}, red); // in the open above the floor
        // The cube's back face is at z 0.5, so this line at z 1.5 is covered, which shows that
        // lines are tested against the scene's depth.
        renderer->AddDebugLine({-0.3f, 0.5f, 1.5f}, {0.3f, 0.5f, 1.5f}, red);   // behind the cube
        // "H" at 3 pixels a font pixel: its top-left is set, the one right of it is not
        renderer->AddDebugText(20, 30, "H", green, 3);
        Draw();
        EXPECT_TRUE(lineAt({-2.0f, 1.5f, -1.0f}, pureRed)) << "post " << post;
        EXPECT_FALSE(lineAt({0.0f, 0.5f, 1.5f}, pureRed)) << "post " << post << ": hidden by the cube";
        // Text is placed from the top-left. At scale 3 the first font pixel covers columns 20 to
        // 22 and rows 30 to 32, so (21, 31) is its centre and column 24 is inside the next one.
        // PixelAt counts from the bottom, hence kHeight - 1 - 31.
        EXPECT_EQ(PixelAt(21, kHeight - 1 - 31), pureGreen) << "post " << post << ": text is not tone mapped";
        EXPECT_NE(PixelAt(24, kHeight - 1 - 31), pureGreen) << "post " << post;

        renderer->ClearDebugLines();
        Draw();
        EXPECT_EQ(pixels, without) << "post " << post << ": clearing removes lines and text";
    }
}

/*
 * Checks the quality levels at two depths: the first two tests read the static level table and its
 * version counter without a renderer, while the others draw the shared scene and compare settings,
 * draw-call counts and pixels. The chosen level is static state that outlives a test, so tests
 * that set one hold a QualityReset. The drawing tests follow one pattern: take a baseline with
 * Draw(), change a setting, call Draw() again and compare, because a change shows only in the next
 * image.
 */
#include "engine/core/Log.h"
#include "engine/fx/ParticleRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/PostProcessStack.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/render/RenderTestContext.h"

#include <gtest/gtest.h>

#include <climits>

using Engine::QualityPreset;
using Engine::QualitySettings;

namespace {

// Resets at both ends: the constructor drops a level that an earlier test may have left chosen,
// and the destructor keeps this test's level from reaching the next one.
struct QualityReset {
    QualityReset() { QualitySettings::ResetInternal(); }
    ~QualityReset() { QualitySettings::ResetInternal(); }
};

} // namespace

TEST(QualitySettings, OnlyLevelsZeroToThreeAreTakenAndEachCounts) {
    QualityReset reset;
    Engine::Log::SetQuiet(true);
    EXPECT_EQ(QualitySettings::Version(), 0u) << "no level chosen yet";
    // The nearest values on either side of 0 to 3 and both int extremes. A refused level must
    // change neither the level in force nor the version.
    for (int refused : {-1, 4, INT_MIN, INT_MAX}) {
        QualitySettings::SetQualityLevel(refused);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::kDefaultLevel) << refused;
        EXPECT_EQ(QualitySettings::Version(), 0u) << refused;
    }
    for (int level = 0; level < QualitySettings::kLevelCount; ++level) {
        QualitySettings::SetQualityLevel(level);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), level);
        // Addresses are compared, not values, so Current() has to return the table's own entry
        // rather than an equal copy.
        EXPECT_EQ(&QualitySettings::Current(), &QualitySettings::Preset(level));
    }
    // Four calls were refused and four accepted, so a version of 4 shows that refusals leave no
    // trace in the count.
    EXPECT_EQ(QualitySettings::Version(), 4u);
    EXPECT_EQ(&QualitySettings::Preset(-5), &QualitySettings::Preset(0)) << "a preset read out of range is the nearest";
    EXPECT_EQ(&QualitySettings::Preset(9), &QualitySettings::Preset(3));
}

TEST(QualitySettings, EachLevelDrawsAtLeastWhatTheOneBelowDraws) {
    for (int level = 1; level < QualitySettings::kLevelCount; ++level) {
        const QualityPreset &low = QualitySettings::Preset(level - 1), &high = QualitySettings::Preset(level);
        EXPECT_GE(high.shadows, low.shadows) << level;
        EXPECT_GE(high.shadowMapSize, low.shadowMapSize) << level;
        EXPECT_GE(high.bloom, low.bloom) << level;
        EXPECT_GE(high.pointLights, low.pointLights) << level;
        EXPECT_GE(high.particleBudget, low.particleBudget) << level;
        // 0 is "every label"
        const float lowReach = low.labelDistance > 0.0f ? low.labelDistance : 1e9f;
        // Turning 0 into 1e9 makes "no limit" compare as the longest reach. With 0 on the lower
        // level and 50 on the higher, the check becomes 50 >= 1e9 and fails, where the raw values
        // would have passed.
        const float highReach = high.labelDistance > 0.0f ? high.labelDistance : 1e9f;
        EXPECT_GE(highReach, lowReach) << level;
    }
    EXPECT_FALSE(QualitySettings::Preset(0).shadows) << "the lightest level draws no shadows";
    EXPECT_FALSE(QualitySettings::Preset(0).bloom);
    EXPECT_EQ(QualitySettings::Preset(0).pointLights, 0);
}

namespace Engine::Testing {

// The member is constructed before SetUp() runs, so the renderer is made with no level chosen, and
// it is destroyed after TearDown(), once the renderer is gone.
class QualityRendering : public RenderTestContext {
protected:
    QualityReset reset;
};

// A renderer keeps what it was made with until a level is chosen, then takes
// each level's preset at its next frame, its shadow map resized with it.
TEST_F(QualityRendering, TheRendererTakesTheChosenLevelsPresetAtItsNextFrame) {
    renderer->Settings().bloom = false;
    renderer->Settings().maxPointLights = 3;
    Draw();
    EXPECT_FALSE(renderer->Settings().bloom) << "no level chosen: its own settings stand";
    EXPECT_EQ(renderer->Settings().maxPointLights, 3);
    // The order steps up, down and up again, so values have to be lowered as well as raised; a
    // plain climb from 0 to 3 would miss a setting that only grows.
    for (int level : {0, 3, 1, 2}) {
        QualitySettings::SetQualityLevel(level);
        Draw();
        const QualityPreset &preset = QualitySettings::Preset(level);
        EXPECT_EQ(renderer->Settings().shadows, preset.shadows) << level;
        EXPECT_EQ(renderer->Settings().shadowMapSize, preset.shadowMapSize) << level;
        EXPECT_EQ(renderer->Settings().bloom, preset.bloom) << level;
        EXPECT_EQ(renderer->Settings().maxPointLights, preset.pointLights) << level;
        EXPECT_EQ(renderer->Settings().particleBudget, preset.particleBudget) << level;
    }
}

// The shadow on the floor beside the cube comes and goes with the levels.
TEST_F(QualityRendering, TheLightestLevelDrawsNoShadowAndTheOthersDo) {
    // The sun falls at 45 degrees along -x, so the cube's top edge at x = -0.5, y = 1 throws its
    // shadow to x = -1.5. The floor at x = -1 lies in the middle of that strip.
    const glm::vec3 inShadow{-1.0f, 0.0f, 0.0f}; // the sun comes from +x
    QualitySettings::SetQualityLevel(0);
    Draw();
    const int unshadowed = PixelOf(inShadow).Brightness();
    for (int level = 1; level < QualitySettings::kLevelCount; ++level) {
        QualitySettings::SetQualityLevel(level);
        Draw();
        // A quarter of the brightness must go: an unshadowed sum of 400 needs less than 300 here,
        // so a slight change of shade between levels does not pass for a shadow.
        EXPECT_LT(PixelOf(inShadow).Brightness(), unshadowed * 3 / 4) << level;
    }
}

// A world's post-processing follows its stack's active flag: off, the frame
// goes without the post pass (bright pass, two blurs and the composite).
TEST_F(QualityRendering, AStackSwitchedOffLeavesThePostPassOut) {
    // SetUp() turns post-processing off, so it is turned on here to put the post pass's draw calls
    // into the baseline.
    renderer->Settings().postProcessing = true;
    renderer->Settings().bloom = true;
    Draw();
    const int withoutStack = renderer->DrawCalls();
    GameObject *stackObject = world->CreateGameObject("PostProcessing");
    stackObject->AddComponent<PostProcessStack>();
    Draw();
    EXPECT_EQ(renderer->DrawCalls(), withoutStack) << "an active stack: the same as the renderer's own setting";
    // A copy, because each Draw() overwrites pixels.
    const std::vector<std::uint8_t> post = pixels;
    stackObject->SetActive(false);
    Draw();
    EXPECT_EQ(renderer->DrawCalls(), withoutStack - 4);
    EXPECT_NE(pixels, post);
    stackObject->SetActive(true);
    Draw();
    EXPECT_EQ(pixels, post) << "back on, the same image";
}

// A target standing in for the screen (the low levels' half-size picture)
// shows the sky as the screen does; an ordinary one its flat clear colour.
TEST_F(QualityRendering, AScreenStandInTargetIsDrawnWithTheScreensSky) {
    renderer->GetLighting().skyGradient = true;
    camera->GetTransform()->SetPosition({0.0f, 1.0f, -6.0f});
    camera->GetTransform()->LookAt({0.0f, 3.0f, 10.0f}); // above the horizon: sky only
    Draw();
    // Rows count from the bottom, so this is the middle of the fifth row from the top, at (160,
    // 175).
    const Rgba skyOnScreen = PixelAt(kWidth / 2, kHeight - 5);
    RenderTexture picture(kWidth, kHeight);
    camera->SetTargetTexture(&picture);
    Draw();
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer->ReadPixels(rgba, w, h, &picture));
    // Byte offset of the same point in the target's image: (175 * 320 + 160) * 4 = 224640. It is
    // used again after the second read, which relies on the picture keeping its size.
    const std::size_t top =
        (static_cast<std::size_t>(h - 5) * static_cast<std::size_t>(w) + static_cast<std::size_t>(w / 2)) * 4;
    const Rgba flat{rgba[top], rgba[top + 1], rgba[top + 2], rgba[top + 3]};
    picture.SetStandsForScreen(true);
    Draw();
    ASSERT_TRUE(renderer->ReadPixels(rgba, w, h, &picture));
    const Rgba stand{rgba[top], rgba[top + 1], rgba[top + 2], rgba[top + 3]};
    EXPECT_NE(flat, stand) << "an ordinary target keeps its flat clear colour";
    EXPECT_NEAR(stand.Brightness(), skyOnScreen.Brightness(), 12) << "the stand-in shows the sky as the screen does";
    // The picture is a local and dies at the end of this body, before TearDown() destroys the
    // camera, so the camera has to let go of it first.
    camera->SetTargetTexture(nullptr);
}

} // namespace Engine::Testing

namespace Engine::Testing {

// The particle budget is the frame's over every system; past it the oldest
// particles are left out, so the newest (brightest) ones still show.
TEST_F(QualityRendering, PastTheParticleBudgetTheOldestAreLeftOut) {
    const glm::vec3 older{-2.0f, 0.6f, -2.5f}, newer{2.0f, 0.6f, -2.5f}; // clear of the cube
    GameObject *sparks = world->CreateGameObject("sparks");
    auto *system = sparks->AddComponent<ParticleSystem>(16);
    // A long life and no speed keep each particle at the point where it was emitted, so the same
    // pixel can be sampled after every Draw().
    system->SetStartLifetime(100.0f);
    system->SetStartVelocity(glm::vec3(0.0f));
    sparks->AddComponent<ParticleRenderer>()->SetSize(0.8f);
    Draw();
    // Bare floor colours, taken before anything is emitted. The left-out particle is later
    // compared with them exactly, so it may not leave even a faint mark.
    const Rgba floorAtOlder = PixelOf(older), floorAtNewer = PixelOf(newer);
    EmitParams at;
    at.overridePosition = true;
    at.position = older;
    system->Emit(at, 1);
    at.position = newer;
    system->Emit(at, 1);
    Draw();
    ASSERT_GT(PixelOf(older).Brightness(), floorAtOlder.Brightness()) << "both drawn without a budget";
    const int allDrawCalls = renderer->DrawCalls();

    renderer->Settings().particleBudget = 1;
    Draw();
    EXPECT_EQ(PixelOf(older), floorAtOlder) << "the oldest is left out";
    EXPECT_GT(PixelOf(newer).Brightness(), floorAtNewer.Brightness()) << "the newest still shows";

    // a second system finds the frame's budget spent
    GameObject *more = world->CreateGameObject("more sparks");
    auto *second = more->AddComponent<ParticleSystem>(16);
    second->SetStartLifetime(100.0f);
    more->AddComponent<ParticleRenderer>();
    // The position in at is still the newer one, and this particle is the latest of all, yet it
    // gets no share: the first system has already used the budget of 1.
    second->Emit(at, 1);
    Draw();
    EXPECT_EQ(renderer->DrawCalls(), allDrawCalls) << "nothing left for the second system";
    renderer->Settings().particleBudget = 0;
    Draw();
    // The first system's particles cost one draw call in total, so with nothing to draw the count
    // falls by exactly one.
    EXPECT_EQ(renderer->DrawCalls(), allDrawCalls - 1) << "a budget of none draws no particles";
}

} // namespace Engine::Testing

namespace Engine::Testing {

// A level with fewer flash lights keeps the strongest of the frame's.
TEST_F(QualityRendering, PastTheLightCapTheStrongestFlashesLight) {
    const glm::vec3 weak{-3.0f, 0.0f, -2.0f}, strong{3.0f, 0.0f, -2.0f};
    Draw();
    const Rgba darkWeak = PixelOf(weak), darkStrong = PixelOf(strong);
    // Places a flash half a metre above the floor point. Its range of 2 is well short of the 6 m
    // between the two points, so each pixel answers for its own light.
    auto light = [&](float intensity, glm::vec3 at) {
        PointLight flash;
        flash.position = at + glm::vec3(0.0f, 0.5f, 0.0f);
        flash.color = {1.0f, 0.6f, 0.2f};
        flash.intensity = intensity;
        flash.range = 2.0f;
        renderer->AddPointLight(flash);
    };
    // The middle case tells strength from arrival: with a cap of 1 the weak flash was added first,
    // but the strong one must win. The outer cases show room for both and room for none.
    const struct {
        int cap;
        bool weakLit, strongLit;
    } cases[] = {{8, true, true}, {1, false, true}, {0, false, false}};
    for (const auto &c : cases) {
        renderer->Settings().maxPointLights = c.cap;
        // Each round starts from an empty list, so the cap chooses between just the two flashes
        // added below.
        renderer->ClearPointLights();
        light(2.0f, weak); // arrives first
        light(6.0f, strong);
        Draw();
        // The margin of 10 on the summed channels keeps a rounding difference from counting as
        // lit.
        EXPECT_EQ(PixelOf(weak).Brightness() > darkWeak.Brightness() + 10, c.weakLit) << c.cap;
        EXPECT_EQ(PixelOf(strong).Brightness() > darkStrong.Brightness() + 10, c.strongLit) << c.cap;
    }
    renderer->ClearPointLights();
}

} // namespace Engine::Testing

#include "engine/core/Log.h"
#include "engine/render/PostProcessStack.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/render/RenderTestContext.h"

#include <gtest/gtest.h>

#include <climits>

using Engine::QualityPreset;
using Engine::QualitySettings;

namespace {

struct QualityReset {
    QualityReset() { QualitySettings::ResetInternal(); }
    ~QualityReset() { QualitySettings::ResetInternal(); }
};

} // namespace

TEST(QualitySettings, OnlyLevelsZeroToThreeAreTakenAndEachCounts) {
    QualityReset reset;
    Engine::Log::SetQuiet(true);
    EXPECT_EQ(QualitySettings::Version(), 0u) << "no level chosen yet";
    for (int refused : {-1, 4, INT_MIN, INT_MAX}) {
        QualitySettings::SetQualityLevel(refused);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::kDefaultLevel) << refused;
        EXPECT_EQ(QualitySettings::Version(), 0u) << refused;
    }
    for (int level = 0; level < QualitySettings::kLevelCount; ++level) {
        QualitySettings::SetQualityLevel(level);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), level);
        EXPECT_EQ(&QualitySettings::Current(), &QualitySettings::Preset(level));
    }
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
        const float highReach = high.labelDistance > 0.0f ? high.labelDistance : 1e9f;
        EXPECT_GE(highReach, lowReach) << level;
    }
    EXPECT_FALSE(QualitySettings::Preset(0).shadows) << "the lightest level draws no shadows";
    EXPECT_FALSE(QualitySettings::Preset(0).bloom);
    EXPECT_EQ(QualitySettings::Preset(0).pointLights, 0);
}

namespace Engine::Testing {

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
    const glm::vec3 inShadow{-1.0f, 0.0f, 0.0f}; // the sun comes from +x
    QualitySettings::SetQualityLevel(0);
    Draw();
    const int unshadowed = PixelOf(inShadow).Brightness();
    for (int level = 1; level < QualitySettings::kLevelCount; ++level) {
        QualitySettings::SetQualityLevel(level);
        Draw();
        EXPECT_LT(PixelOf(inShadow).Brightness(), unshadowed * 3 / 4) << level;
    }
}

// A world's post-processing follows its stack's active flag: off, the frame
// goes without the post pass (bright pass, two blurs and the composite).
TEST_F(QualityRendering, AStackSwitchedOffLeavesThePostPassOut) {
    renderer->Settings().postProcessing = true;
    renderer->Settings().bloom = true;
    Draw();
    const int withoutStack = renderer->DrawCalls();
    GameObject *stackObject = world->CreateGameObject("PostProcessing");
    stackObject->AddComponent<PostProcessStack>();
    Draw();
    EXPECT_EQ(renderer->DrawCalls(), withoutStack) << "an active stack: the same as the renderer's own setting";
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
    const Rgba skyOnScreen = PixelAt(kWidth / 2, kHeight - 5);
    RenderTexture picture(kWidth, kHeight);
    camera->SetTargetTexture(&picture);
    Draw();
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer->ReadPixels(rgba, w, h, &picture));
    const std::size_t top = (static_cast<std::size_t>(h - 5) * static_cast<std::size_t>(w) + static_cast<std::size_t>(w / 2)) * 4;
    const Rgba flat{rgba[top], rgba[top + 1], rgba[top + 2], rgba[top + 3]};
    picture.SetStandsForScreen(true);
    Draw();
    ASSERT_TRUE(renderer->ReadPixels(rgba, w, h, &picture));
    const Rgba stand{rgba[top], rgba[top + 1], rgba[top + 2], rgba[top + 3]};
    EXPECT_NE(flat, stand) << "an ordinary target keeps its flat clear colour";
    EXPECT_NEAR(stand.Brightness(), skyOnScreen.Brightness(), 12) << "the stand-in shows the sky as the screen does";
    camera->SetTargetTexture(nullptr);
}

} // namespace Engine::Testing

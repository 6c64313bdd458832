/*
 * Drives the graphics manager through quality levels and checks what reaches the global quality
 * settings, the arena camera and the scaled view. Levels 0 and 1 send the camera into a half-size
 * render texture that a picture on the scaled canvas shows; levels 2 and 3 draw straight to the
 * screen. The fixture builds the laid-out manager, hands it the camera's controller and runs one
 * frame, and each test then works from that state. Quality settings and window size are global, so
 * they are reset around the tests, while a separate refit counter is expected to move one frame
 * after a level change.
 */
#include "content/ui/GraphicsLayout.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/files/DataFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiScreen.h"
#include "fx/CameraController.h"
#include "fx/GraphicsManager.h"
#include "match/GraphicsSeams.h"
#include "match/MatchSeams.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <climits>

using Engine::QualitySettings;
using Quorv::Zindar::Managers::GraphicsManager;

namespace {

// Notes the quality settings' version when its object goes off.
struct OffRecorder : Engine::Behaviour {
    void OnDisable() override { versionWhenOff = QualitySettings::Version(); }
    // Starts at the largest 64-bit value, so if the object never goes off the comparison with a
    // real version fails instead of passing by accident.
    std::uint64_t versionWhenOff = ~0ull;
};

// The graphics manager as the game lays it out, with the arena camera and
// its controller, on a phone-sized screen.
class GraphicsManagerTest : public ::testing::Test {
protected:
    // The order matters: the settings are reset and the window size set before the layout is
    // built, and the controller is handed over before the first frame runs. The canvas and picture
    // are looked up by object name, so renaming "ScaledView" or "Picture" in the layout breaks the
    // whole fixture here.
    void SetUp() override {
        Engine::Log::SetQuiet(true);
        QualitySettings::ResetInternal();
        Engine::UiScreen::SetWindowSize({1080.0f, 2340.0f});
        Engine::GameObject *eye = world.CreateGameObject("MainCamera");
        camera = eye->AddComponent<Engine::Camera>();
        controller = eye->AddComponent<Quorv::Zindar::Game::CameraController>();
        graphics = Zindar::Content::Ui::GraphicsLayout::Build(world);
        graphics->SetCameraController(controller);
        Engine::Transform *view = graphics->GetGameObject()->GetTransform().Find("ScaledView");
        canvas = view->GetGameObject()->GetComponent<Engine::Canvas>();
        picture = view->Find("Picture")->GetGameObject()->GetComponent<Engine::RawImage>();
        world.RunFrames(1);
    }
    // These two are static state that outlives the fixture's world; without the reset the next
    // test would start with this one's level and window size.
    void TearDown() override {
        QualitySettings::ResetInternal();
        Engine::UiScreen::ResetInternal();
    }

    // Asks for the state in the hierarchy, so a switched-off parent counts as off too.
    bool ScaledViewOn() const { return canvas->GetGameObject()->ActiveInHierarchy(); }

    Engine::World world;
    Engine::Camera *camera = nullptr;
    Quorv::Zindar::Game::CameraController *controller = nullptr;
    GraphicsManager *graphics = nullptr;
    Engine::Canvas *canvas = nullptr;
    Engine::RawImage *picture = nullptr;
};

} // namespace

TEST_F(GraphicsManagerTest, BeforeItsFirstFrameThePaceIsSixtyFramesWithoutVerticalSync) {
    EXPECT_EQ(QualitySettings::TargetFrameRate(), 60);
    EXPECT_EQ(QualitySettings::VSyncCount(), 0);
}

// Covers the nearest values on both sides of the range, 4 and -1, and the two integer extremes.
// The version is compared as well as the level, which would catch a refused call that writes the
// same level again.
TEST_F(GraphicsManagerTest, ALevelOutsideZeroToThreeChangesNothingAndSchedulesNoRefit) {
    graphics->SetQualityLevel(3);
    // The refit for level 3 comes one frame after the call, so it must be over before the count is
    // noted; a count taken at once would be one short in the loop below.
    world.RunFrames(2);
    const int refits = graphics->RefitCount();
    const std::uint64_t version = QualitySettings::Version();
    for (int refused : {4, -1, INT_MIN, INT_MAX}) {
        graphics->SetQualityLevel(refused);
        world.RunFrames(2);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), 3) << refused;
        EXPECT_EQ(QualitySettings::Version(), version) << refused;
        EXPECT_EQ(graphics->RefitCount(), refits) << refused;
        // Level 3 never needs the half-size target, so there must still be none, and a refused
        // level must not create it.
        EXPECT_EQ(graphics->ScaledTexture(), nullptr) << refused;
        EXPECT_EQ(camera->TargetTexture(), nullptr) << refused;
        EXPECT_FALSE(ScaledViewOn()) << refused;
    }
}

// 2 -> 0 -> 3 -> 1: the half-size target is made once, at the first low
// level, and kept through the high one for the next low one.
TEST_F(GraphicsManagerTest, TheHalfSizeTargetIsMadeOnceAndReused) {
    struct Step {
        int level;
        bool halfSize;
    };
    const Step steps[] = {{2, false}, {0, true}, {3, false}, {1, true}};
    const Engine::RenderTexture *made = nullptr;
    for (const Step &step : steps) {
        const int refits = graphics->RefitCount();
        graphics->SetQualityLevel(step.level);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), step.level);
        EXPECT_EQ(graphics->RefitCount(), refits) << "the refit waits a frame";
        // Until the first low level `made` is null, so the next check also demands that level 2
        // creates no texture. From level 0 on it holds that first texture, and at level 3 the
        // manager must still keep it although the camera no longer draws into it.
        if (step.halfSize && !made) made = graphics->ScaledTexture();
        EXPECT_EQ(graphics->ScaledTexture(), made) << step.level;
        EXPECT_EQ(camera->TargetTexture(), step.halfSize ? made : nullptr) << step.level;
        EXPECT_EQ(picture->GetRenderTexture(), step.halfSize ? made : nullptr) << step.level;
        EXPECT_EQ(ScaledViewOn(), step.halfSize) << step.level;
        world.RunFrames(1);
        // Exactly one more than before the call: camera, picture and view have switched at once,
        // and only the refit waited for the frame.
        EXPECT_EQ(graphics->RefitCount(), refits + 1) << step.level << ": refitted one frame later";
    }
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->StandsForScreen()) << "drawn with the screen's sky";
}

TEST(GraphicsManager, TheHalfSizeTargetTakesTheIntegerHalvesOfTheScreenAtThatMoment) {
    Engine::Log::SetQuiet(true);
    // Halves are cut down, not rounded: 1081 / 2 = 540.5 gives 540, and 721 / 2 = 360.5 gives 360.
    const struct {
        glm::vec2 screen;
        int width, height;
    } cases[] = {
        {{1080.0f, 2340.0f}, 540, 1170},
        {{1081.0f, 2340.0f}, 540, 1170}, // an odd width drops the half pixel
        {{1280.0f, 721.0f}, 640, 360},
        {{2400.0f, 1080.0f}, 1200, 540},
    };
    for (const auto &c : cases) {
        // A fresh world per case is needed because a manager keeps its first target; a shared one
        // would report 540 x 1170 for every screen.
        Engine::World fresh;
        Engine::UiScreen::SetWindowSize(c.screen);
        GraphicsManager *manager = Zindar::Content::Ui::GraphicsLayout::Build(fresh);
        manager->SetQualityLevel(0);
        ASSERT_NE(manager->ScaledTexture(), nullptr);
        EXPECT_EQ(manager->ScaledTexture()->Width(), c.width) << c.screen.x;
        EXPECT_EQ(manager->ScaledTexture()->Height(), c.height) << c.screen.y;
        // a later screen size keeps the old target
        Engine::UiScreen::SetWindowSize(c.screen * 2.0f);
        // Leaves the low levels and comes back, which is when a new target could be made. For the
        // first case the window is now 2160 x 4680, yet the size must stay 540 x 1170.
        manager->SetQualityLevel(3);
        manager->SetQualityLevel(1);
        EXPECT_EQ(manager->ScaledTexture()->Width(), c.width);
        EXPECT_EQ(manager->ScaledTexture()->Height(), c.height);
    }
    QualitySettings::ResetInternal();
    Engine::UiScreen::ResetInternal();
}

TEST_F(GraphicsManagerTest, ThePreferencesApplyTheSwitchThenTheLevelWhenTheMenuLoads) {
    Zindar::Testing::ScratchFolder scratch;
    Engine::DataFolder::SetCurrent(scratch.path.string());
    auto *data = world.CreateGameObject("DataManager")->AddComponent<Quorv::Zindar::Managers::DataManager>();
    Quorv::Zindar::Game::UserPreferences preferences;
    // Both values differ from the state the test starts in, so a load that did nothing would be
    // noticed.
    preferences.postProcessEnabled = false;
    preferences.qualityLevel = 1;
    data->SetPreferences(preferences);
    Quorv::Zindar::Managers::MatchSeams seams;
    Quorv::Zindar::Managers::WireGraphicsSeams(*graphics, seams);
    ASSERT_TRUE(graphics->PostProcessEnabled()) << "on as laid out";
    // Sits on the post-processing object itself, so its OnDisable runs at the moment the switch
    // turns that object off.
    auto *recorder =
        graphics->GetGameObject()->GetTransform().Find("PostProcessing")->GetGameObject()->AddComponent<OffRecorder>();
    const std::uint64_t before = QualitySettings::Version();
    seams.loadGraphicsPreferences();
    EXPECT_FALSE(graphics->PostProcessEnabled());
    // Had the level been applied first, the version would already have moved and the recorder
    // would hold a number above `before`.
    EXPECT_EQ(recorder->versionWhenOff, before) << "post-processing went off before the level was applied";
    EXPECT_GT(QualitySettings::Version(), before);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_NE(camera->TargetTexture(), nullptr);
    // Going from 1 to 2 leaves the low levels, so the camera must let go of the half-size target
    // again.
    seams.setQualityLevel(2); // a first start's level
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(camera->TargetTexture(), nullptr);
    graphics->SetPostProcessEnabled(true);
    EXPECT_TRUE(graphics->PostProcessEnabled());
    Engine::DataFolder::SetCurrent("");
}

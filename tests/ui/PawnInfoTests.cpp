/*
 * Checks what a player sees of a pawn: the label with health, armor, nickname and crown, and its
 * icon on the minimap. The first group changes the pawn's state in a test arena and reads the
 * label's parts straight away. The second moves a camera by hand and checks where the label lands
 * on screen. The last group covers the minimap texture, once as it is handed to the HUD and once
 * as real rendered pixels, which needs a GL context and is skipped without one.
 */
#include "combat/Car.h"
#include "combat/CarData.h"
#include "combat/Pawn.h"
#include "content/Layers.h"
#include "content/PawnTemplates.h"
#include "content/art/ArtBook.h"
#include "content/ui/MinimapLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScreen.h"
#include "match/LevelController.h"
#include "match/MatchSeams.h"
#include "support/ArenaTestContext.h"
#include "ui/PawnInfo.h"
#include "ui/PawnMinimapIcon.h"
#include "ui/SkillButtonController.h"
#include "uikit/HeapCounter.h"
#include "uikit/SlicedFilledImageSlider.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

using namespace Quorv::Zindar;
using Zindar::Content::PawnTemplates;
using Zindar::Testing::ArenaTestContext;

namespace {

// A running match of the test arena, with the label of one pawn at hand.
struct PawnInfoTest : ::testing::Test {
    explicit PawnInfoTest(const Zindar::Content::Art::ArtBook *art = nullptr)
        : arena(WithArt(art)), pawn(&arena.PlacePawn(1, {0.0f, 0.5f, 0.0f}, 0.0f)) {}
    // Static because it runs while the arena is being constructed, and because the rendered
    // minimap test uses it without a fixture.
    static ArenaTestContext::Options WithArt(const Zindar::Content::Art::ArtBook *art) {
        ArenaTestContext::Options options;
        options.art = art;
        return options;
    }

    // Looked up through the current pawn at each call, so after a test reassigns `pawn` the
    // helpers read the new one's label.
    UI::PawnInfo &Info() const { return *dynamic_cast<UI::PawnInfo *>(pawn->GetPawnInfo()); }
    const UI::PawnInfo::Authored &Parts() const { return Info().Parts(); }
    static bool Shown(const Engine::Behaviour *part) { return part->GetGameObject()->ActiveSelf(); }
    bool ArmorShown() const {
        const bool bar = Shown(Parts().armorBar), text = Shown(Parts().armorText), slash = Shown(Parts().slashText);
        // The three parts are expected to agree, so returning one of them answers for all.
        EXPECT_TRUE(bar == text && text == slash) << "the armor bar, its number and the slash go together";
        return bar;
    }
    // Steps the health by hand right after adding the damage, so the result can be read without
    // simulating the arena.
    void Hit(float value) {
        pawn->GetHealth().AddDamage(Game::Damage(2, Game::Damage::Source::Ram, value));
        pawn->GetHealth().FixedUpdate();
    }

    ArenaTestContext arena;
    // Not owned; tests point it at the pawn that PlacePawn() returns for a new life.
    Game::Pawn *pawn;
};

} // namespace

TEST_F(PawnInfoTest, HealthNumberIsRoundedToTwoPlacesWithTheMidpointToEven) {
    // 36.544 off 100 leaves 63.456, which rounds up to 63.46. 99.875 leaves exactly 0.125, as both
    // are exact in binary; rounding half up would show 0.13, while half to even shows 0.12.
    struct Case {
        float damage;
        const char *shown;
    };
    const Case cases[] = {
        {36.544f, "63.46"}, // 63.456
        {99.875f, "0.12"},  // 0.125: the midpoint goes to the even hundredth
        {50.0f, "50"},      // whole numbers drop the decimals
    };
    for (const Case &c : cases) {
        // A new pawn for each case, so damage does not add up from one to the next.
        pawn = &arena.PlacePawn(1, {0.0f, 0.5f, 0.0f}, 0.0f, 4);
        ASSERT_FLOAT_EQ(pawn->GetCar()->Data().MaxHealth(), 100.0f) << "the cases count from a 100 health car";
        Hit(c.damage);
        EXPECT_EQ(Parts().healthText->GetText(), c.shown) << "after " << c.damage << " damage";
        // The bar keeps the unrounded value; only the text is rounded.
        EXPECT_NEAR(Parts().healthBar->Value(), 100.0f - c.damage, 1e-3f);
    }
}

TEST_F(PawnInfoTest, ArmorShowsOnlyWhileTheCarHasSome) {
    EXPECT_FALSE(ArmorShown()) << "a car spawns without armor";
    ASSERT_TRUE(pawn->GetHealth().TryPickupArmor(25.0f));
    EXPECT_TRUE(ArmorShown()) << "a pickup shows it";
    EXPECT_EQ(Parts().armorText->GetText(), "25");
    EXPECT_FLOAT_EQ(Parts().armorBar->Value(), 25.0f);
    Hit(10.0f);
    EXPECT_TRUE(ArmorShown());
    EXPECT_EQ(Parts().armorText->GetText(), "15");
    // 15 armor is left, so a hit of 40 uses it up and the remaining 25 comes off the health: 100 -
    // 25 = 75.
    Hit(40.0f);
    EXPECT_FALSE(ArmorShown()) << "the hit that breaks the armor hides it";
    EXPECT_EQ(Parts().healthText->GetText(), "75") << "the rest went to health";

    // Gives the pawn armor again, or the check on the new life would pass with nothing to clear.
    ASSERT_TRUE(pawn->GetHealth().TryPickupArmor(5.0f));
    pawn = &arena.PlacePawn(1, {0.0f, 0.5f, 0.0f}, 0.0f);
    EXPECT_FALSE(ArmorShown()) << "a new life starts without armor";
}

TEST_F(PawnInfoTest, NicknameFollowsTheIdentifierWritten) {
    // The pawn was placed for participant 1, so each of these identifiers differs from the one
    // before and the text has to change every time.
    for (int id : {2, 0, 3}) {
        pawn->SetPlayerId(id);
        EXPECT_EQ(Parts().nicknameText->GetText(), arena.Participant(id).Nickname()) << "participant " << id;
    }
}

TEST_F(PawnInfoTest, BarsTakeTheMountedCarsCapsAndStartFull) {
    // Goes through car indices 0 to 5, placing a fresh pawn on each, so caps left over from the
    // previous car would show up.
    for (int car = 0; car < 6; ++car) {
        pawn = &arena.PlacePawn(1, {0.0f, 0.5f, 0.0f}, 0.0f, car);
        const Tuning::CarData &data = pawn->GetCar()->Data();
        EXPECT_FLOAT_EQ(Parts().healthBar->MaxValue(), data.MaxHealth()) << data.Name();
        EXPECT_FLOAT_EQ(Parts().healthBar->Value(), data.MaxHealth()) << data.Name();
        EXPECT_FLOAT_EQ(Parts().armorBar->MaxValue(), data.MaxArmor()) << data.Name();
        std::array<char, 32> buffer{};
        // The label is expected to write numbers exactly as the skill buttons do, so the same
        // formatter supplies the expected text.
        EXPECT_EQ(Parts().healthText->GetText(), UI::SkillButtonController::FormatSeconds(data.MaxHealth(), buffer));
    }
}

TEST_F(PawnInfoTest, CrownShowsForTheLeaderAndIsGoneOnANewLifeOrUnload) {
    ASSERT_NE(Parts().crown, nullptr);
    EXPECT_FALSE(Parts().crown->ActiveSelf());
    // The crown is put on before the pawn is placed again, and once more before Unload(), so each
    // check has something to remove.
    pawn->SetCrownActive(true);
    EXPECT_TRUE(Parts().crown->ActiveSelf());
    pawn = &arena.PlacePawn(1, {0.0f, 0.5f, 0.0f}, 0.0f);
    EXPECT_FALSE(Parts().crown->ActiveSelf()) << "a pooled pawn does not come back crowned";
    pawn->SetCrownActive(true);
    pawn->Unload();
    EXPECT_FALSE(Parts().crown->ActiveSelf()) << "leaving the level takes the crown off";
}

TEST_F(PawnInfoTest, MinimapIconTakesTheOwnersColourAndLosesItAtDeath) {
    UI::PawnMinimapIcon &icon = *dynamic_cast<UI::PawnMinimapIcon *>(pawn->GetMinimapIcon());
    struct Case {
        int id;
        glm::vec4 color;
    };
    // Identifier 0 is the user's; 1 and 7 stand for everyone else. The loop ends on an enemy
    // colour, which the checks below rely on.
    const Case cases[] = {{0, PawnTemplates::kUserMinimapColor},
                          {1, PawnTemplates::kEnemyMinimapColor},
                          {7, PawnTemplates::kEnemyMinimapColor}};
    for (const Case &c : cases) {
        pawn->SetPlayerId(c.id);
        EXPECT_EQ(icon.CurrentColor(), c.color) << "identifier " << c.id;
    }
    // Makes the last check of this test meaningful: if the two colours were equal, a reset at
    // death could not be told from no reset.
    EXPECT_NE(icon.OriginalColor(), PawnTemplates::kEnemyMinimapColor);
    EXPECT_NE(dynamic_cast<UI::PawnMinimapIcon *>(arena.PawnOf(0).GetMinimapIcon())->CurrentColor(),
              icon.CurrentColor())
        << "each pawn paints its own icon";
    // Far more than a car's health, so a single hit is enough to kill.
    Hit(1000.0f);
    EXPECT_FALSE(pawn->GetGameObject()->ActiveSelf()) << "the hit kills";
    EXPECT_EQ(icon.CurrentColor(), icon.OriginalColor());
}

// ---- placing the label on screen

namespace {

// Dressed as in a window, so the pawns are drawn between physics states.
struct Dressed {
    Zindar::Content::Art::ArtBook art;
};

// The order of the bases matters. Bases are constructed from left to right, so the art book exists
// before the arena receives its address, and it is destroyed after the arena.
struct PawnInfoPlacementTest : Dressed, PawnInfoTest {
    static constexpr glm::vec2 kWindow{1280.0f, 720.0f};

    PawnInfoPlacementTest() : PawnInfoTest(&art) {
        Engine::UiScreen::SetWindowSize(kWindow);
        Engine::GameObject *eye = arena.world.CreateGameObject("view");
        camera = eye->AddComponent<Engine::Camera>();
    }
    // The window size is process-wide and would otherwise carry over into later tests.
    ~PawnInfoPlacementTest() override { Engine::UiScreen::ResetInternal(); }

    // Bottom-middle of the label, in window pixels (y down).
    glm::vec2 LabelFoot() const {
        std::array<glm::vec2, 4> corners{};
        Parts().label->GetWorldCorners(corners);
        // Corners 0 and 3 are the two bottom ones, so their mean is the middle of the lower edge.
        return (corners[0] + corners[3]) * 0.5f;
    }
    float LabelWidth() const {
        std::array<glm::vec2, 4> corners{};
        Parts().label->GetWorldCorners(corners);
        return corners[3].x - corners[0].x;
    }
    // Places all labels directly, without running a frame. The 1.0 asks for the latest physics
    // state, with no blending towards the earlier one.
    void View(glm::vec3 from, glm::vec3 at) {
        camera->GetTransform()->SetPosition(from);
        camera->GetTransform()->LookAt(at);
        UI::PawnInfo::PlaceAll(*camera, 1.0f);
    }

    Engine::Camera *camera = nullptr;
};

} // namespace

TEST_F(PawnInfoPlacementTest, LabelStandsOnTheSpotOverThePawnWhereTheCameraSeesIt) {
    EXPECT_FALSE(Info().Shown()) << "a label is out of sight until placed";
    const glm::vec3 spot = Info().Spot(1.0f);
    EXPECT_GT(spot.y, pawn->GetTransform()->Position().y + 2.0f) << "above the car, not on it";

    // Ten units back along z and aimed at the spot, so it must project to the centre of the
    // window, (640, 360).
    View(spot + glm::vec3(0.0f, 0.0f, -10.0f), spot);
    ASSERT_TRUE(Info().Shown());
    EXPECT_NEAR(LabelFoot().x, kWindow.x * 0.5f, 0.5f) << "looked at straight: the middle of the screen";
    EXPECT_NEAR(LabelFoot().y, kWindow.y * 0.5f, 0.5f);
    const float nearWidth = LabelWidth();

    // The same camera place, aimed 2 units aside at a distance of 10: a turn of about 11 degrees,
    // enough to move the label well past the 10 pixel margin.
    View(spot + glm::vec3(0.0f, 0.0f, -10.0f), spot + glm::vec3(-2.0f, 0.0f, 0.0f));
    EXPECT_GT(LabelFoot().x, kWindow.x * 0.5f + 10.0f) << "the camera turned left: the pawn is right of the middle";

    // Six times as far away as at first. The bound of 0.6 asks for a clear shrinking without
    // fixing the exact scale.
    View(spot + glm::vec3(0.0f, 0.0f, -60.0f), spot);
    EXPECT_LT(LabelWidth(), nearWidth * 0.6f) << "a far label is drawn smaller";
    EXPECT_LT(Parts().canvas->SortingOrder(), -1) << "and under nearer ones";
}

TEST_F(PawnInfoPlacementTest, LabelIsHiddenWhereTheCameraCannotSeeThePawn) {
    const glm::vec3 spot = Info().Spot(1.0f);
    struct Case {
        const char *why;
        glm::vec3 from, at;
    };
    // In the first case the camera faces directly away from the pawn. In the second it aims 40
    // units aside over 10 ahead, about 76 degrees off the spot.
    const Case cases[] = {
        {"behind the camera", spot + glm::vec3(0.0f, 0.0f, -10.0f), spot + glm::vec3(0.0f, 0.0f, -20.0f)},
        {"far off to the side", spot + glm::vec3(0.0f, 0.0f, -10.0f), spot + glm::vec3(40.0f, 0.0f, 0.0f)},
    };
    for (const Case &c : cases) {
        // The label is first brought into view, so that being hidden afterwards is the work of the
        // second view and not a leftover.
        View(spot + glm::vec3(0.0f, 0.0f, -10.0f), spot);
        ASSERT_TRUE(Info().Shown());
        View(c.from, c.at);
        EXPECT_FALSE(Info().Shown()) << c.why;
    }
}

TEST_F(PawnInfoPlacementTest, LabelFollowsThePawnAsDrawnBetweenTwoPhysicsStates) {
    const Engine::MeshRenderer *anchor = Parts().anchor;
    ASSERT_NE(anchor, nullptr);
    ASSERT_TRUE(anchor->Interpolated()) << "drawn between states, as the car is";
    // Parts() gives read-only access, but the test has to record poses itself in place of the
    // physics steps.
    auto *drawn = const_cast<Engine::MeshRenderer *>(anchor);
    Engine::Transform &t = *pawn->GetTransform();
    const glm::vec3 from = t.Position();
    // The first capture holds the start pose and the second the pose 4 units on. Blending them at
    // 0.5 must give 2 units, while using only the latest pose would give 4.
    drawn->CapturePoseInternal();
    t.SetPosition(from + glm::vec3(4.0f, 0.0f, 0.0f));
    drawn->CapturePoseInternal();
    const glm::vec3 halfway = Info().Spot(0.5f);
    EXPECT_NEAR(halfway.x, from.x + 2.0f, 1e-3f) << "half a step drawn, half the way";
    EXPECT_NEAR(halfway.z, from.z, 1e-3f);
}

TEST_F(PawnInfoPlacementTest, PlacingAndUnchangedValuesAllocateNothingOnceWarm) {
    if (!Quorv::UIKit::Testing::HeapCounterWorks()) GTEST_SKIP() << "no heap counter in this binary";
    const glm::vec3 spot = Info().Spot(1.0f);
    const auto frame = [&](int i) {
        // The view changes from one call to the next, in direction and in distance, so the label
        // is really placed anew and not skipped as unchanged.
        View(spot + glm::vec3(static_cast<float>(i % 3), 0.0f, -10.0f - static_cast<float>(i)), spot);
        // Picking up nothing goes through the health code without changing the number shown.
        pawn->GetHealth().TryPickupHealth(0.0f);
    };
    // Three frames of warm-up let buffers grow to their size before the count is taken; the 30
    // after them must not allocate at all.
    for (int i = 0; i < 3; ++i) frame(i);
    const std::uint64_t before = Quorv::UIKit::Testing::HeapAllocations();
    for (int i = 0; i < 30; ++i) frame(i);
    EXPECT_EQ(Quorv::UIKit::Testing::HeapAllocations(), before);
}

// ---- the minimap camera

TEST(MinimapTest, LevelHandsItsCamerasTextureToTheHudWhenTheUserGetsControls) {
    ArenaTestContext arena;
    Zindar::Content::Ui::MinimapLayout minimap;
    Engine::Camera *camera = nullptr;
    {
        Engine::World::ConstructionScope scope(arena.world);
        camera = minimap.Build(arena.world, arena.game->Layout());
    }
    Game::LevelController *level = arena.Manager().CurrentLevelController();
    ASSERT_NE(level, nullptr);
    level->SetMinimapRenderCamera(camera);
    std::vector<Engine::RenderTexture *> shown;
    // Records each texture handed over, so the last one can be compared with the minimap's own.
    arena.Manager().Seams().setHudMinimapTexture = [&](Engine::RenderTexture *t) { shown.push_back(t); };
    // Comes after the camera and the seam are set, as the hand-over is expected during the
    // restart.
    arena.Manager().ReloadGame();
    arena.Simulate(3.0f); // the screen transition covers the screen first
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), &minimap.Texture());
    EXPECT_TRUE(camera->Orthographic());
    // Both masks share no bit, so nothing on the hitbox layer is drawn into the map.
    EXPECT_EQ(camera->CullingMask() & Zindar::Content::Layers::Mask(Zindar::Content::Layers::Hitbox), 0u)
        << "the map shows the arena and the icons, not the cars' volumes";
}

TEST(MinimapTest, TheUsersIconShowsInItsColourWhereThePawnIsOnTheMap) {
    // Picks the offscreen driver only if the environment names neither a display nor a video
    // driver. It has to happen before the window is opened.
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Engine::Window window;
    Engine::WindowSettings settings;
    settings.width = 64;
    settings.height = 64;
    settings.resizable = false;
    settings.vsync = false;
    if (!window.Open(settings)) GTEST_SKIP() << "no GL context (no display and no offscreen EGL)";
    {
        // Lives in an inner block, so the renderer, the arena and the minimap are gone before the
        // window is closed and its GL context with it.
        Engine::GLRenderer renderer;
        if (!renderer.Initialise()) GTEST_SKIP() << "the GL renderer could not start";
        Zindar::Content::Art::ArtBook art;
        ArenaTestContext arena(PawnInfoTest::WithArt(&art));
        Zindar::Content::Ui::MinimapLayout minimap;
        Engine::Camera *camera = nullptr;
        {
            Engine::World::ConstructionScope scope(arena.world);
            camera = minimap.Build(arena.world, arena.game->Layout());
        }
        // Opposite quadrants with different x and z: a map that is mirrored or has its axes
        // swapped would put the wrong colour, or bare floor, at the sampled pixels.
        const glm::vec3 user(-8.0f, 0.5f, 6.0f), enemy(8.0f, 0.5f, -6.0f);
        arena.PlacePawn(0, user, 0.0f);
        arena.PlacePawn(1, enemy, 90.0f);
        renderer.Render(arena.world, 1.0f);
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        ASSERT_TRUE(renderer.ReadPixels(rgba, w, h, &minimap.Texture()));
        ASSERT_EQ(w, Zindar::Content::Ui::MinimapLayout::kTextureSize);
        const float size = camera->OrthographicSize();
        // rows from the bottom, as the texture stores them: the map's bottom is the arena's -z
        const auto pixelOf = [&](glm::vec3 p) {
            // Maps -size..size to 0..w, so a position of 0 falls on the middle column. A point
            // must lie inside the far edge, since +size itself would give w, one past the last
            // pixel.
            const int x = static_cast<int>((p.x / size * 0.5f + 0.5f) * static_cast<float>(w));
            const int y = static_cast<int>((p.z / size * 0.5f + 0.5f) * static_cast<float>(h));
            // Rows follow one another with four bytes per pixel, hence row times width plus
            // column, times 4.
            const std::size_t at =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4u;
            return glm::ivec3(rgba[at], rgba[at + 1], rgba[at + 2]);
        };
        const glm::ivec3 userPixel = pixelOf(user), enemyPixel = pixelOf(enemy), empty = pixelOf({0.0f, 0.0f, 0.0f});
        // Green has to lead by more than 80 for the user and red by more than 80 for the enemy,
        // which leaves room for shading and blending.
        EXPECT_GT(userPixel.g, userPixel.r + 80)
            << "user icon " << userPixel.r << "," << userPixel.g << "," << userPixel.b;
        EXPECT_GT(enemyPixel.r, enemyPixel.g + 80) << "enemy icon " << enemyPixel.r << "," << enemyPixel.g;
        // A gap under 60 means neither icon test could pass at this point, so the colours found
        // above come from the icons and not from the floor.
        EXPECT_LT(std::abs(empty.r - empty.g), 60)
            << "the floor's markings in the middle, no icon: " << empty.r << "," << empty.g;
    }
    window.Close();
}

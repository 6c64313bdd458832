// The match interface and the house ad as the game lays them out, drawn at
// window sizes from the smallest the game supports up: what a player must
// read stays inside the window, shows whole and is not too small to read.

#include "combat/Damage.h"
#include "content/ui/AdLayout.h"
#include "content/ui/ControlsLayout.h"
#include "content/ui/HudLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSystem.h"
#include "ui/AdInterstitial.h"
#include "ui/Controls.h"
#include "ui/HudController.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace Quorv::Zindar;

namespace {

// Width and height in pixels, smallest first. Both layout tests run once for each entry, so a size
// added here is covered by them without other changes.
constexpr glm::vec2 kSizes[] = {
    {320.0f, 200.0f}, {400.0f, 240.0f}, {640.0f, 360.0f}, {1280.0f, 720.0f}, {1920.0f, 1080.0f}};
constexpr int kLegiblePixels = 7; // the smallest type a name can be read in

// Names a size in failure traces. The casts drop the fraction digits std::to_string would print,
// so {320, 200} reads 320x200.
std::string SizeName(glm::vec2 size) {
    return std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
}

// Holds the window size for one scope. UiScreen keeps the size in static state, so the destructor
// resets it even when an ASSERT leaves the test early. Declare it before the World and UiSystem:
// locals are destroyed in reverse, and those two then go while the size still stands.
struct Screen {
    explicit Screen(glm::vec2 size) {
        Engine::UiScreen::ResetInternal();
        Engine::UiScreen::SetWindowSize(size);
    }
    ~Screen() { Engine::UiScreen::ResetInternal(); }
};

// The element's rectangle lies in the window, to a pixel.
void ExpectInside(const Engine::Transform &node, glm::vec2 window, const std::string &what) {
    const auto *rect = node.GetGameObject()->GetComponent<Engine::RectTransform>();
    ASSERT_NE(rect, nullptr) << what;
    std::array<glm::vec2, 4> corners;
    rect->GetWorldCorners(corners);
    for (const glm::vec2 &c : corners) {
        // Half a pixel of slack allows for rounding: in a window 320 wide, x may run from -0.5 to
        // 320.5. All four corners are tested, so a turned or flipped rectangle is caught as well.
        EXPECT_GE(c.x, -0.5f) << what;
        EXPECT_LE(c.x, window.x + 0.5f) << what;
        EXPECT_GE(c.y, -0.5f) << what;
        EXPECT_LE(c.y, window.y + 0.5f) << what;
    }
}

// The label shows all its lines, drawn, at a size that reads.
void ExpectReadable(const Engine::Text &label, const std::string &what, int legible = kLegiblePixels) {
    // Checked first because a label that lays out nothing could still match 0 visible lines
    // against 0 lines below. Call this after UiSystem::Build, as the tests do.
    EXPECT_FALSE(label.Layout().Quads().empty()) << what << " is drawn";
    EXPECT_EQ(label.Layout().VisibleLineCount(), label.Layout().LineCount()) << what << " shows whole";
    ASSERT_NE(label.Atlas(), nullptr) << what;
    // What counts is the pixel size of the atlas the label draws from, not the font size set in
    // the layout.
    EXPECT_GE(label.Atlas()->PixelSize(), legible) << what << " in readable type";
}

// Has to return a reference, and ASSERT works only in functions returning void, so a missing child
// is recorded with EXPECT and the parent is returned in its place.
Engine::Transform &Child(Engine::Transform &parent, const char *name) {
    Engine::Transform *found = parent.Find(name);
    EXPECT_NE(found, nullptr) << name;
    return found ? *found : parent;
}

} // namespace

TEST(SmallWindows, TheKillCountClockMinimapKillFeedAndButtonsStayInsideAndReadable) {
    for (glm::vec2 size : kSizes) {
        SCOPED_TRACE(SizeName(size));
        Screen screen(size);
        Engine::World world;
        Engine::UiSystem ui(world);
        Zindar::Content::Ui::HudLayout hudLayout;
        Zindar::Content::Ui::HudParts hud = hudLayout.Build(world, nullptr);
        Zindar::Content::Ui::ControlsLayout controls = Zindar::Content::Ui::BuildControlsLayout(world, nullptr);
        hud.controller->Show();
        controls.controls->Show();
        hud.controller->SetKillCount(12);
        hud.controller->AddKillfeed("Zephyr Bandit", "Vortex Hound", Game::Damage::Source::Ram);
        hud.controller->AddKillfeed("Pike King", "Blaze Runner", Game::Damage::Source::Cannon);
        world.RunFrames(1);
        Engine::Transform &hudRoot = hud.controller->GetGameObject()->GetTransform();
        Engine::Transform &area = Child(hudRoot, "SafeArea");
        // Written straight into the label, after the frame has run and before Build, so the layout
        // measured below is the one for this text.
        Child(area, "Timer")
            .GetGameObject()
            ->GetComponent<Engine::Text>()
            ->SetText("04:40"); // as the match clock shows
        Engine::UiMesh mesh;
        ui.Build(mesh);
        for (const char *part : {"KillIcon", "KillCount", "Timer", "Minimap", "Killfeed"})
            ExpectInside(Child(area, part), size, part);
        // The count and the clock must be at least 10 pixels, stricter than the default of 7 the
        // names in the feed are held to.
        ExpectReadable(*Child(area, "KillCount").GetGameObject()->GetComponent<Engine::Text>(), "the kill count", 10);
        ExpectReadable(*Child(area, "Timer").GetGameObject()->GetComponent<Engine::Text>(), "the clock", 10);
        std::vector<Engine::Text *> feedLabels;
        Child(area, "Killfeed").GetGameObject()->GetComponentsInChildren<Engine::Text>(feedLabels);
        ASSERT_EQ(feedLabels.size(), 4u) << "two lines of killer and victim";
        for (const Engine::Text *label : feedLabels) {
            ExpectReadable(*label, "the feed's " + label->GetText());
            ExpectInside(label->GetGameObject()->GetTransform(), size, "the feed's " + label->GetText());
        }

        Engine::Transform &buttons = Child(controls.controls->GetGameObject()->GetTransform(), "SafeArea");
        for (const char *part : {"RamButton", "SkillButton", "DriftButton"}) {
            ExpectInside(Child(buttons, part), size, part);
            std::array<glm::vec2, 4> corners;
            Child(buttons, part).GetGameObject()->GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
            // Corners 0 and 2 are opposite, so their x difference is the width: at least 36 window
            // pixels even at 320x200.
            EXPECT_GE(corners[2].x - corners[0].x, 36.0f) << part << " is big enough to hit";
        }
    }
}

TEST(SmallWindows, TheAdCardsHeadlineShowsWholeInItsBoxAtEverySize) {
    for (glm::vec2 size : kSizes) {
        // Names of different length, one with a space and one with a hyphen, where a line could
        // break; the longest headline is the 21 characters of "Drive the Food Truck!".
        for (const char *car : {"Jeep", "Food Truck", "Tuk-Tuk"}) {
            SCOPED_TRACE(SizeName(size) + " " + car);
            Screen screen(size);
            Engine::World world;
            Engine::UiSystem ui(world);
            Zindar::Content::Ui::AdLayout layout;
            Zindar::Content::Ui::AdLayout::Views views = layout.Build(world, nullptr, nullptr);
            Engine::Text *headline = views.interstitial->Headline();
            headline->SetText(std::string("Drive the ") + car + "!");
            views.interstitial->GetGameObject()->GetComponent<Engine::Canvas>()->SetEnabled(true);
            Engine::UiMesh mesh;
            ui.Build(mesh);
            ExpectReadable(*headline, "the headline");
            // Measures the text itself against its box, with half a pixel for rounding. A headline
            // wrapped onto two lines could pass this, hence the line count check after it.
            EXPECT_LE(headline->Layout().Extent().x,
                      headline->GetGameObject()->GetComponent<Engine::RectTransform>()->Rect().size.x + 0.5f);
            EXPECT_EQ(headline->Layout().LineCount(), 1) << "on one line";
            ExpectInside(headline->GetGameObject()->GetTransform(), size, "the headline");
        }
    }
}

TEST(SmallWindows, ANicknameWithEmojiShowsThemNotBoxes) {
    Screen screen({1280.0f, 720.0f});
    Engine::World world;
    Engine::UiSystem ui(world);
    Engine::GameObject *root = world.CreateGameObject("canvas");
    root->AddComponent<Engine::RectTransform>();
    root->AddComponent<Engine::Canvas>();
    Engine::GameObject *object = world.CreateGameObject("name", &root->GetTransform());
    object->AddComponent<Engine::RectTransform>()->SetSizeDelta({600.0f, 60.0f});
    auto *label = object->AddComponent<Engine::Text>();
    label->SetText("Ace\xF0\x9F\x9A\x97\xF0\x9F\x94\xA5\xE2\x9D\xA4\xEF\xB8\x8F"); // a car, a flame, a red heart
    Engine::UiMesh mesh;
    ui.Build(mesh);
    ASSERT_NE(label->Atlas(), nullptr);
    // A character no face has is drawn with the atlas's missing glyph, so a quad that starts at
    // that glyph's place in the texture counts as a box.
    int standIns = 0;
    for (const Engine::TextQuad &quad : label->Layout().Quads())
        if (quad.uvMin == label->Atlas()->MissingGlyph().uvMin) ++standIns;
    EXPECT_EQ(standIns, 0) << "each emoji is drawn from a face that has it";
    EXPECT_EQ(label->Layout().Quads().size(), 6u) << "three letters, three emoji; the heart's selector draws nothing";
}

/*
 * Lays out labels and checks the resulting lines, glyph quads, mesh vertices and atlas uploads.
 * The usual path is to make a label, change its settings, run a frame and then read the layout,
 * because the layout and mesh are brought up to date by the frame and not by the setters.
 * Positions are relative to the label's pivot with y upwards, so a 200-wide label runs from -100
 * to 100. Tolerances allow for glyphs that do not fill their line box exactly. The last test needs
 * no frame: it measures heap allocations of the setter alone.
 */
#include "UiTestContext.h"
#include "engine/core/Log.h"
#include "engine/graphics/Texture.h"
#include "engine/render/HeapCounter.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

using Engine::Text;
using Engine::TextAnchor;
using Engine::TextQuad;
using Engine::Testing::UiTestContext;

namespace {

// Starts inside out, with min at the largest float and max at the lowest, so the first quad
// replaces both. It stays that way if there are no quads, so its numbers mean something only for
// text that draws.
struct Box {
    glm::vec2 min{std::numeric_limits<float>::max()};
    glm::vec2 max{std::numeric_limits<float>::lowest()};
    glm::vec2 Center() const { return (min + max) * 0.5f; }
};

// The smallest box around all glyph quads of the last layout. It covers the ink and not the line
// box, which is why the checks on it leave some slack.
Box Bounds(const Text &text) {
    Box box;
    for (const TextQuad &quad : text.Layout().Quads()) {
        box.min = glm::min(box.min, quad.min);
        box.max = glm::max(box.max, quad.max);
    }
    return box;
}

// One label of `size` in the middle of a 1280x720 window.
class TextTest : public ::testing::Test {
protected:
    // Each call makes a canvas of its own. The caller runs a frame after it, and again after later
    // changes, before reading the layout.
    Text *MakeLabel(glm::vec2 size, const char *content) {
        Engine::Canvas *canvas = context.MakeCanvas();
        Text *label = context.Make<Text>(*canvas->GetTransform(), {0, 0}, size, "label");
        label->SetText(content);
        return label;
    }

    UiTestContext context;
};

} // namespace

TEST_F(TextTest, WrapsAtSpacesInsideTheWidthOrOverflowsOnOneLine) {
    Text *label = MakeLabel({200, 400}, "the quick brown fox jumps over the lazy dog");
    context.Frame();
    EXPECT_GT(label->Layout().LineCount(), 2);
    EXPECT_LE(Bounds(*label).max.x, 100.0f + 0.5f) << "every line fits the 200-wide rectangle";
    EXPECT_GE(Bounds(*label).min.x, -100.0f - 0.5f);

    label->SetHorizontalOverflow(Engine::HorizontalOverflow::Overflow);
    context.Frame();
    // With overflow on, the same text stays on one line and so must run past the right edge at
    // 100.
    EXPECT_EQ(label->Layout().LineCount(), 1);
    EXPECT_GT(Bounds(*label).max.x, 100.0f);

    label->SetHorizontalOverflow(Engine::HorizontalOverflow::Wrap);
    label->SetText("Incomprehensibilities");
    // The rectangle is now 80 wide, from -40 to 40, and the text has no space to wrap at; 40.5 is
    // that edge plus half a pixel.
    label->GetComponent<Engine::RectTransform>()->SetSizeDelta({80, 400});
    context.Frame();
    EXPECT_GT(label->Layout().LineCount(), 1) << "a word longer than the line breaks between letters";
    EXPECT_LE(Bounds(*label).max.x, 40.5f);
}

TEST_F(TextTest, WholeLinesBeyondTheHeightAreCutUnlessItOverflows) {
    Text *label = MakeLabel({300, 70}, "one\ntwo\nthree\nfour\nfive");
    label->SetFontSize(24.0f); // DejaVu's line is about 28 px: two lines fit in 70
    context.Frame();
    // LineCount covers all lines laid out, VisibleLineCount only those drawn. Two lines need about
    // 56 of the 70 pixels and a third would need 84, so it is dropped whole rather than cut
    // through.
    EXPECT_EQ(label->Layout().LineCount(), 5);
    EXPECT_EQ(label->Layout().VisibleLineCount(), 2);
    EXPECT_GE(Bounds(*label).min.y, -35.0f - 8.0f) << "nothing below the rectangle but a descender";

    label->SetVerticalOverflow(Engine::VerticalOverflow::Overflow);
    context.Frame();
    EXPECT_EQ(label->Layout().VisibleLineCount(), 5);
}

TEST_F(TextTest, NineWayAlignmentPlacesTheBlockInTheRectangle) {
    // the rectangle is (-200,-100)-(200,100) around its pivot
    struct Case {
        TextAnchor anchor;
        int column; // -1 left, 0 centre, 1 right
        int row;    // 1 top, 0 middle, -1 bottom
    } cases[] = {
        {TextAnchor::UpperLeft, -1, 1},  {TextAnchor::UpperCenter, 0, 1},  {TextAnchor::UpperRight, 1, 1},
        {TextAnchor::MiddleLeft, -1, 0}, {TextAnchor::MiddleCenter, 0, 0}, {TextAnchor::MiddleRight, 1, 0},
        {TextAnchor::LowerLeft, -1, -1}, {TextAnchor::LowerCenter, 0, -1}, {TextAnchor::LowerRight, 1, -1},
    };
    Text *label = MakeLabel({400, 200}, "Hello");
    for (const Case &c : cases) {
        label->SetAlignment(c.anchor);
        context.Frame();
        const Box box = Bounds(*label);
        // The anchor's number goes into the failure message to tell which of the nine cases broke.
        const int at = static_cast<int>(c.anchor);
        // Only the edge or centre that the anchor fixes is checked; where the other side falls
        // depends on the width of the word.
        if (c.column < 0) {
            EXPECT_NEAR(box.min.x, -200.0f, 4.0f) << at;
        }
        if (c.column == 0) {
            EXPECT_NEAR(box.Center().x, 0.0f, 2.0f) << at;
        }
        if (c.column > 0) {
            EXPECT_NEAR(box.max.x, 200.0f, 4.0f) << at;
        }
        // the line box is the font's: cap tops sit a little under the top, the baseline above the bottom
        if (c.row > 0) {
            EXPECT_NEAR(box.max.y, 100.0f, 10.0f) << at;
        }
        if (c.row == 0) {
            EXPECT_NEAR(box.Center().y, 0.0f, 6.0f) << at;
        }
        if (c.row < 0) {
            EXPECT_NEAR(box.min.y, -100.0f, 10.0f) << at;
        }
    }
}

TEST_F(TextTest, ColorMarkupRecoloursItsGlyphsAndUnknownTagsShowAsWritten) {
    Text *label = MakeLabel({600, 100}, "a<color=#FF0000>bc</color>d");
    label->SetColor({1, 1, 1, 1});
    context.Frame();
    const auto &quads = label->Layout().Quads();
    // The tags take no quads, leaving a, b, c and d. A glyph without ownColor takes the label's
    // colour, so only b and c carry the red.
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_FALSE(quads[0].ownColor);
    EXPECT_TRUE(quads[1].ownColor);
    EXPECT_EQ(quads[2].color, glm::vec4(1, 0, 0, 1));
    EXPECT_FALSE(quads[3].ownColor);
    // in the mesh: four vertices per glyph, b and c red
    ASSERT_EQ(context.mesh.vertices.size(), 16u);
    // Vertex 4 is the first of b, 0 the first of a and 12 the first of d. Red has no green in it,
    // while the white glyphs have it in full.
    EXPECT_EQ(context.mesh.vertices[4].g, 0);
    EXPECT_EQ(context.mesh.vertices[0].g, 255);
    EXPECT_EQ(context.mesh.vertices[12].g, 255);

    label->SetText("<color=red>x</color>");
    context.Frame();
    // The colour name is not understood, so its 11 characters show along with the x: 12. With rich
    // text off, the 8 of the closing tag count too, which makes 20.
    EXPECT_EQ(label->Layout().CharacterCount(), 12) << "\"<color=red>x\" is drawn; the closing tag is markup";
    label->SetRichText(false);
    context.Frame();
    EXPECT_EQ(label->Layout().CharacterCount(), 20);
}

TEST_F(TextTest, TheGlyphAtlasIsBuiltOnceAndGrowsOnlyForNewCharacters) {
    Text *label = MakeLabel({600, 100}, "Score 120");
    context.Frame();
    const Engine::FontAtlas *atlas = label->Atlas();
    ASSERT_NE(atlas, nullptr);
    // Readings from after the first frame, when the atlas already holds the first text's
    // characters. The checks below are relative to them, so whatever the atlas held or uploaded
    // earlier does not matter.
    const int uploads = atlas->UploadCount();
    const std::uint64_t textureVersion = atlas->GetTexture().Version();
    const std::uint64_t layout = label->LayoutVersion();
    for (int i = 0; i < 3; ++i) context.Frame();
    EXPECT_EQ(atlas->UploadCount(), uploads);
    EXPECT_EQ(atlas->GetTexture().Version(), textureVersion);
    EXPECT_EQ(label->LayoutVersion(), layout) << "an unchanged label keeps its layout";

    label->SetText("Score 121");
    label->SetColor({1, 0, 0, 1});
    context.Frame();
    EXPECT_EQ(atlas->UploadCount(), uploads) << "known characters only";
    // Text and colour both changed before the frame, yet the layout version goes up by one only.
    EXPECT_EQ(label->LayoutVersion(), layout + 1);

    label->SetText("Ωmega ÅÄÖ");
    context.Frame();
    // The second frame would show an upload that repeats; all the new characters together may cost
    // one.
    context.Frame();
    EXPECT_EQ(atlas->UploadCount(), uploads + 1) << "new characters: one upload";
    EXPECT_EQ(atlas->GetTexture().Pixels()[3], 255) << "the atlas is white with coverage in alpha";
}

TEST_F(TextTest, ACharacterTheFaceLacksShowsTheBox) {
    Text *label = MakeLabel({600, 100}, "\xEE\x80\x80"); // U+E000, private use
    context.Frame();
    ASSERT_EQ(label->Layout().Quads().size(), 1u);
    // A glyph is recognised by its place in the atlas: the same uvMin as the missing glyph means
    // the box was drawn.
    EXPECT_EQ(label->Layout().Quads()[0].uvMin, label->Atlas()->MissingGlyph().uvMin);
}

TEST_F(TextTest, AMissingFontFileIsLoggedAndTextStillShows) {
    Engine::Log::SetCapture(true);
    Engine::Log::ClearCaptured();
    Engine::Font missing("/nonexistent/NoSuchFont.ttf");
    EXPECT_FALSE(missing.Loaded());
    EXPECT_NE(Engine::Log::Captured().find("/nonexistent/NoSuchFont.ttf"), std::string::npos);
    // Capture is a setting of the whole log, so it is turned off again before the rest of the
    // test, and later tests, run.
    Engine::Log::SetCapture(false);

    Text *label = MakeLabel({600, 100}, "Hi there");
    label->SetFont(&missing);
    context.Frame();
    EXPECT_EQ(label->Layout().Quads().size(), 7u) << "a box per letter, the space left blank";
    EXPECT_FALSE(context.mesh.vertices.empty());
}

TEST_F(TextTest, ShadowAndOutlineDrawUnderTheGlyphs) {
    struct Case {
        Text::Effect effect;
        // How many times the text is drawn in all, the glyphs themselves included: a shadow adds
        // one copy, an outline four.
        std::size_t copies;
    } cases[] = {{Text::Effect::None, 1}, {Text::Effect::Shadow, 2}, {Text::Effect::Outline, 5}};
    Text *label = MakeLabel({600, 100}, "Go");
    label->SetEffectColor({0, 0, 0, 1});
    for (const Case &c : cases) {
        label->SetEffect(c.effect);
        context.Frame();
        // Two glyphs of four vertices make 8 for each copy: 8, 16 and 40.
        ASSERT_EQ(context.mesh.vertices.size(), 8u * c.copies);
        EXPECT_EQ(context.mesh.vertices.back().r, 255) << "the glyphs themselves come last";
        // The effect is black and comes first in the mesh, so the glyphs are drawn over it;
        // without an effect the first vertex already belongs to a glyph.
        EXPECT_EQ(context.mesh.vertices.front().r, c.copies > 1 ? 0 : 255);
    }
}

TEST_F(TextTest, TheCaretStandsAfterTheCharactersBeforeIt) {
    Text *label = MakeLabel({600, 100}, "ab");
    // Index 2 is the place after both characters; 0 would be before the a.
    label->SetCaret(2);
    context.Frame();
    const float afterB = Bounds(*label).max.x;
    EXPECT_NEAR(label->Layout().CaretPosition(2).x, afterB, 3.0f);
    EXPECT_LT(label->Layout().CaretPosition(0).x, label->Layout().CaretPosition(1).x);
    // Three quads of four vertices: a, b and the caret bar.
    EXPECT_EQ(context.mesh.vertices.size(), 12u) << "two glyphs and the bar";
}

TEST_F(TextTest, ALabelSetToShrinkTakesSmallerTypeUntilItsTextShowsWholeAndNeverVanishes) {
    const struct {
        glm::vec2 size;
        const char *text;
        Engine::HorizontalOverflow overflow;
        const char *meaning;
    } cases[] = {
        {{760, 96},
         "Drive the Food Truck, win the arena!",
         Engine::HorizontalOverflow::Wrap,
         "a headline that would wrap to a cut line"},
        {{120, 40}, "12345", Engine::HorizontalOverflow::Overflow, "a number wider than its box"},
        {{120, 30}, "0", Engine::HorizontalOverflow::Wrap, "a box a little short for the type"},
        {{20, 20},
         "Supercalifragilistic",
         Engine::HorizontalOverflow::Wrap,
         "hopeless: the smallest size, still drawn"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.meaning);
        Text *label = MakeLabel(c.size, c.text);
        // The headline gets larger type than the other three, so that every case starts too big
        // for its box.
        label->SetFontSize(c.size == glm::vec2(760, 96) ? 68.0f : 36.0f);
        label->SetHorizontalOverflow(c.overflow);
        context.Frame();
        // The label was laid out at full size first, so turning the option on must by itself lead
        // to a new layout; the text is the same.
        label->SetShrinkToFit(true);
        context.Frame();
        EXPECT_FALSE(label->Layout().Quads().empty()) << "never vanishes";
        EXPECT_LT(label->LaidOutPixelSize(), static_cast<int>(label->FontSize())) << "shrank";
        EXPECT_GE(label->LaidOutPixelSize(), Engine::Text::kMinFitPixels);
        // The 20-wide case cannot fit even at the smallest size, so it is held only to the checks
        // above: something is drawn, and at no less than kMinFitPixels.
        if (c.size.x > 20.0f) {
            EXPECT_EQ(label->Layout().VisibleLineCount(), label->Layout().LineCount()) << "every line shows";
            EXPECT_FALSE(label->Layout().BrokeWord());
            // Measures the width of the text and not its right edge, so the check holds for every
            // alignment.
            EXPECT_LE(Bounds(*label).max.x - Bounds(*label).min.x, c.size.x + 0.5f);
        }
    }
    Text *fits = MakeLabel({400, 60}, "Drive the Jeep!");
    // The counterpart: shrinking is allowed, but text that already fits must not get smaller.
    fits->SetShrinkToFit(true);
    context.Frame();
    EXPECT_EQ(fits->LaidOutPixelSize(), static_cast<int>(fits->FontSize())) << "what fits keeps its size";
}

TEST_F(TextTest, ALabelSetToAnEllipsisCutsAWideLineWithItAtTheEnd) {
    Text *label = MakeLabel({150, 40}, "Vortex Hound of the Arena");
    label->SetEllipsis(true);
    context.Frame();
    const std::string &shown = label->ShownText();
    // Stops the test if the text is too short, because size() - 3 is unsigned and would wrap
    // around below.
    ASSERT_GE(shown.size(), 3u);
    // The ellipsis is the single character U+2026, three bytes in UTF-8, so the last three bytes
    // are compared.
    EXPECT_EQ(shown.substr(shown.size() - 3), "\xE2\x80\xA6") << shown;
    // rfind from position 0 can match only at the very start, which makes this a starts-with
    // check.
    EXPECT_EQ(shown.rfind("Vortex", 0), 0u) << "it keeps the start: " << shown;
    EXPECT_EQ(label->Layout().LineCount(), 1);
    EXPECT_LE(Bounds(*label).max.x - Bounds(*label).min.x, 150.0f + 0.5f);
    EXPECT_EQ(label->GetText(), "Vortex Hound of the Arena") << "the text itself is whole";

    label->SetText("Ace");
    context.Frame();
    EXPECT_EQ(label->ShownText(), "Ace") << "what fits is not cut";
}

TEST_F(TextTest, EmojiComeFromTheFallbackFaceAndWhatNoFaceHasIsOneReplacementGlyph) {
    Engine::Font font(Engine::Font::kRegularPath);
    // Without a symbol font on the machine there is nothing to fall back on, so the test is
    // skipped rather than failed.
    if (!font.AddFallback(Engine::Font::kSymbolPath)) GTEST_SKIP() << "no symbol font installed (fonts-symbola)";
    // a car, a face with its emoji variation selector, a woman-technologist sequence
    Text *label = MakeLabel({600, 100}, "A\xF0\x9F\x9A\x97\xF0\x9F\x98\x80\xEF\xB8\x8F");
    label->SetFont(&font);
    context.Frame();
    const Engine::FontAtlas &atlas = *label->Atlas();
    // The string has four code points: A, U+1F697, U+1F600 and the selector U+FE0F. Only the first
    // three give a quad.
    ASSERT_EQ(label->Layout().Quads().size(), 3u) << "a letter and two emoji; the selector draws nothing";
    for (const Engine::TextQuad &quad : label->Layout().Quads())
        EXPECT_NE(quad.uvMin, atlas.MissingGlyph().uvMin) << "no emoji shows as the stand-in";

    label->SetText("\xEE\x80\x80\xEE\x80\x81"); // private use: no face has them
    context.Frame();
    // Two unknown characters give one box each; they are neither dropped nor merged.
    ASSERT_EQ(label->Layout().Quads().size(), 2u);
    EXPECT_EQ(label->Layout().Quads()[0].uvMin, atlas.MissingGlyph().uvMin);
    const glm::vec2 glyph = label->Atlas()->MissingGlyph().size;
    EXPECT_GT(glyph.x, 0.0f);
}

TEST(TextReserve, ATextUpToTheReservedLengthIsSetWithoutAllocating) {
    // The check needs a working allocation count: a counter that stands still would let it pass
    // without proving anything.
    if (!Engine::Testing::HeapCounterWorks()) GTEST_SKIP() << "another allocation counter is linked in";
    UiTestContext context;
    Engine::Canvas *canvas = context.MakeCanvas();
    Text *label = context.Make<Text>(*canvas->GetTransform(), {0, 0}, {400, 40}, "label");
    label->SetText("Killed by <color=#FF0000>\"Ann\"</color>");
    label->ReserveText(128);
    // 26 characters, 90 x's and 9 more make 125, just inside the 128 reserved. The string is built
    // before the first reading because building it allocates.
    const std::string longest = "Killed by <color=#FF0000>\"" + std::string(90, 'x') + "\"</color>";
    const std::uint64_t before = Engine::Testing::HeapAllocations();
    label->SetText(longest);
    // Going short and long again shows that a shorter text does not give the reserved room away.
    label->SetText("Killed themselves!");
    label->SetText(longest);
    // Only the three SetText calls lie between the readings; no frame runs, so layout and mesh are
    // not part of the count.
    EXPECT_EQ(Engine::Testing::HeapAllocations() - before, 0u);
    EXPECT_EQ(label->GetText(), longest);
}

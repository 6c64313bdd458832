/*
 * Checks the generated icon atlas texel by texel: where the regions lie, what they are called, and
 * whether the pictures are distinct, outlined and uncut. It also checks that the stretchable
 * pieces are uniform where they stretch and that the white block stays white beyond its edge. One
 * atlas is built for the suite and only read by the tests, so they do not depend on their order.
 * The helpers turn a region into single texels, neighbourhood queries or a small averaged picture,
 * and the tests judge those.
 */
#include "content/ui/IconAtlas.h"
#include "engine/render/PngWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

using Zindar::Content::Ui::Icon;
using Zindar::Content::Ui::IconAtlas;
using Zindar::Content::Ui::IconRect;

namespace {

struct Texel {
    // Stored as int, so sums and products of channels cannot overflow a byte.
    int r, g, b, a;
    int Brightness() const { return (r + g + b) / 3; }
};

std::vector<Icon> AllIcons() {
    std::vector<Icon> icons;
    for (int i = 0; i < IconAtlas::kIconCount; ++i) icons.push_back(static_cast<Icon>(i));
    return icons;
}

// One atlas for the suite: rasterising it is the slow part.
class IconAtlasTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { atlas = std::make_unique<IconAtlas>(); }
    static void TearDownTestSuite() { atlas.reset(); }

    // x, y in texture pixels from the bottom-left
    static Texel At(int x, int y) {
        const auto &p = atlas->GetTexture().Pixels();
        // Four bytes per texel, row 0 at the bottom: (2, 1) starts at byte (kSize + 2) * 4. There
        // is no range check, so callers must stay inside the texture.
        const std::size_t i = (static_cast<std::size_t>(y) * IconAtlas::kSize + static_cast<std::size_t>(x)) * 4u;
        return {p[i], p[i + 1], p[i + 2], p[i + 3]};
    }
    // Within `radius` pixels of (x, y), clamped to the rect, whether any texel is `test`.
    template <class Test> static bool AnyNear(const IconRect &r, int x, int y, int radius, Test test) {
        // Scans a square, so radius 2 looks at 25 positions. Those beyond the rect are moved to
        // its nearest texel, which keeps neighbouring icons and the gap between them out of the
        // answer.
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                const int sx = std::clamp(x + dx, r.x, r.x + r.width - 1);
                const int sy = std::clamp(y + dy, r.y, r.y + r.height - 1);
                if (test(At(sx, sy))) return true;
            }
        return false;
    }
    // The icon averaged down to 16x16, colour weighted by coverage.
    static std::vector<float> Signature(Icon icon) {
        const IconRect r = atlas->Rect(icon);
        std::vector<float> s(16 * 16 * 4, 0.0f);
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x) {
                const Texel t = At(r.x + x, r.y + y);
                // Integer division maps a texel to one of 16 by 16 cells of four values each. In a
                // 64 by 64 icon, texel (20, 40) falls in column 5 of row 10, so its values start
                // at (10 * 16 + 5) * 4 = 660.
                const std::size_t cell = static_cast<std::size_t>((y * 16 / r.height) * 16 + x * 16 / r.width) * 4;
                const float a = static_cast<float>(t.a) / 255.0f;
                // Weighted by alpha, so whatever colour is stored under fully clear texels cannot
                // make two icons seem different.
                s[cell] += static_cast<float>(t.r) * a;
                s[cell + 1] += static_cast<float>(t.g) * a;
                s[cell + 2] += static_cast<float>(t.b) * a;
                s[cell + 3] += static_cast<float>(t.a);
            }
        // The average number of texels per cell, 16 for a 64 by 64 icon. This makes signatures of
        // icons of different sizes comparable.
        const float texels = static_cast<float>(r.width * r.height) / 256.0f;
        for (float &v : s) v /= texels;
        return s;
    }

    static inline std::unique_ptr<IconAtlas> atlas;
};

bool IsNineSlice(Icon icon) { return icon == Icon::Panel || icon == Icon::Button; }

} // namespace

TEST_F(IconAtlasTest, EveryIconHasItsOwnNamedRegionWithClearSpaceAround) {
    // set ZINDAR_ICON_ATLAS_PNG to a path to look at the atlas
    if (const char *path = std::getenv("ZINDAR_ICON_ATLAS_PNG"))
        Engine::PngWriter::WriteBottomUp(path, atlas->GetTexture().Pixels(), IconAtlas::kSize, IconAtlas::kSize);
    ASSERT_EQ(atlas->GetTexture().Width(), IconAtlas::kSize);
    ASSERT_EQ(atlas->GetTexture().Height(), IconAtlas::kSize);
    EXPECT_TRUE(atlas->GetTexture().Filtered()) << "icons are drawn scaled: bilinear";

    std::set<std::string_view> names;
    const std::vector<Icon> icons = AllIcons();
    for (Icon icon : icons) {
        const std::string_view name = IconAtlas::Name(icon);
        SCOPED_TRACE(std::string(name));
        EXPECT_FALSE(name.empty());
        EXPECT_TRUE(names.insert(name).second) << "names are unique";
        // Starts from a value that is not one of the icons listed, so a parse that claims success
        // without writing the result is caught.
        Icon parsed = Icon::Count;
        EXPECT_TRUE(IconAtlas::TryParse(name, parsed));
        EXPECT_EQ(parsed, icon);

        const IconRect r = atlas->Rect(icon);
        EXPECT_GT(r.width, 0);
        EXPECT_GT(r.height, 0);
        // one texel of clear space all round, so bilinear filtering never reads outside
        ASSERT_GE(r.x, 1);
        // These limits are assertions because the margin checks below read one texel outside the
        // rect, which must still lie within the texture.
        ASSERT_GE(r.y, 1);
        ASSERT_LE(r.x + r.width + 1, IconAtlas::kSize);
        ASSERT_LE(r.y + r.height + 1, IconAtlas::kSize);
        // Two rects are apart if one ends where the other begins, or earlier, on at least one
        // axis. Touching passes here; the margin checks below are what demand a gap.
        for (Icon other : icons) {
            const IconRect o = atlas->Rect(other);
            const bool apart =
                r.x + r.width <= o.x || o.x + o.width <= r.x || r.y + r.height <= o.y || o.y + o.height <= r.y;
            EXPECT_TRUE(other == icon || apart) << "overlaps " << IconAtlas::Name(other);
        }
        if (icon == Icon::White) continue; // the block's own margin is its clear space
        // Runs one texel past both ends, so the corners of the margin are covered here and the
        // columns below need not repeat them.
        for (int x = r.x - 1; x <= r.x + r.width; ++x) {
            EXPECT_EQ(At(x, r.y - 1).a, 0) << "below, at x " << x;
            EXPECT_EQ(At(x, r.y + r.height).a, 0) << "above, at x " << x;
        }
        for (int y = r.y; y < r.y + r.height; ++y) {
            EXPECT_EQ(At(r.x - 1, y).a, 0) << "left, at y " << y;
            EXPECT_EQ(At(r.x + r.width, y).a, 0) << "right, at y " << y;
        }
    }
    // An unknown name must leave the caller's value alone, not reset it.
    Icon untouched = Icon::Coin;
    EXPECT_FALSE(IconAtlas::TryParse("cannonball", untouched));
    EXPECT_EQ(untouched, Icon::Coin);
}

TEST_F(IconAtlasTest, IconsArePicturesDistinctFromEachOther) {
    const std::vector<Icon> icons = AllIcons();
    std::vector<std::vector<float>> signatures;
    for (Icon icon : icons) signatures.push_back(Signature(icon));
    for (std::size_t i = 0; i < icons.size(); ++i) {
        float coverage = 0.0f;
        // Every fourth value is a cell's mean alpha. Dividing by 255 and by the 256 cells gives
        // the covered share, so a solid icon comes to 1.
        for (std::size_t k = 3; k < signatures[i].size(); k += 4) coverage += signatures[i][k] / 255.0f / 256.0f;
        EXPECT_GT(coverage, 0.1f) << IconAtlas::Name(icons[i]) << " is nearly empty";
        // Starting after i compares each pair once and never an icon with itself.
        for (std::size_t j = i + 1; j < icons.size(); ++j) {
            float difference = 0.0f;
            for (std::size_t k = 0; k < signatures[i].size(); ++k)
                difference += std::abs(signatures[i][k] - signatures[j][k]);
            // The mean over all 1024 values, on a scale of 0 to 255, so the threshold of 8 is
            // about three percent.
            difference /= static_cast<float>(signatures[i].size());
            EXPECT_GT(difference, 8.0f) << IconAtlas::Name(icons[i]) << " looks like " << IconAtlas::Name(icons[j]);
        }
    }
}

TEST_F(IconAtlasTest, PictureIconsAreBrightFillsInADarkOutlineThatFitsTheirCell) {
    for (Icon icon : AllIcons()) {
        // the panel is dark by design, the ring translucent, the block plain
        if (IsNineSlice(icon) || icon == Icon::JoystickRing || icon == Icon::White) continue;
        SCOPED_TRACE(std::string(IconAtlas::Name(icon)));
        const IconRect r = atlas->Rect(icon);
        std::vector<int> edge, inside;
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) {
                const Texel t = At(x, y);
                if (t.a < 200) continue;
                // A solid texel within 2 pixels of a nearly clear one belongs to the outline. It
                // counts as fill only if everything within 7 pixels is solid. Texels in between
                // belong to neither list, as they may mix the two colours.
                if (AnyNear(r, x, y, 2, [](Texel n) { return n.a < 30; }))
                    edge.push_back(t.Brightness());
                else if (!AnyNear(r, x, y, 7, [](Texel n) { return n.a < 200; }))
                    inside.push_back(t.Brightness());
            }
        // Both lists are indexed or divided by their size below, so they must not be empty.
        ASSERT_FALSE(edge.empty());
        ASSERT_FALSE(inside.empty());
        int edgeSum = 0;
        for (int b : edge) edgeSum += b;
        EXPECT_LT(edgeSum / static_cast<int>(edge.size()), 60) << "the outline is dark";
        // The median, so that some dark detail inside a picture does not pull the result down as
        // it would an average. Only the middle element needs to be in its place, hence no full
        // sort.
        std::nth_element(inside.begin(), inside.begin() + static_cast<std::ptrdiff_t>(inside.size() / 2), inside.end());
        EXPECT_GT(inside[inside.size() / 2], 110) << "the fill is not";

        // nothing is cut off by the cell: its outermost texels stay clear
        for (int i = 0; i < r.width; ++i) {
            // Slightly above zero, which lets a faint smoothed edge reach the border of the cell.
            EXPECT_LT(At(r.x + i, r.y).a, 16);
            EXPECT_LT(At(r.x + i, r.y + r.height - 1).a, 16);
        }
        for (int i = 0; i < r.height; ++i) {
            EXPECT_LT(At(r.x, r.y + i).a, 16);
            EXPECT_LT(At(r.x + r.width - 1, r.y + i).a, 16);
        }
    }
}

TEST_F(IconAtlasTest, NineSlicePiecesStretchOnlyWhereTheyAreUniform) {
    struct Case {
        Icon icon;
        bool darkAndTranslucent; // else white and opaque, for tinting
    };
    const Case cases[] = {{Icon::Panel, true}, {Icon::Button, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(IconAtlas::Name(c.icon)));
        const IconRect r = atlas->Rect(c.icon);
        const glm::vec4 border = atlas->Border(c.icon); // left, bottom, right, top
        const int left = static_cast<int>(border.x), bottom = static_cast<int>(border.y);
        const int right = static_cast<int>(border.z), top = static_cast<int>(border.w);
        // There must be a border on each side and, by the next two checks, at least one texel left
        // between them to stretch.
        ASSERT_GT(std::min({left, bottom, right, top}), 0);
        ASSERT_LT(left + right, r.width);
        ASSERT_LT(bottom + top, r.height);
        // every row is the same across the stretched columns, every column down the stretched rows
        auto same = [](Texel a, Texel b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
        // The first column after the left border is the reference for the rest. With a width of 48
        // and borders of 16, columns 17 to 31 must equal column 16. The loop after this does the
        // same for rows.
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x + left + 1; x < r.x + r.width - right; ++x)
                ASSERT_TRUE(same(At(x, y), At(r.x + left, y))) << "row " << y - r.y << ", column " << x - r.x;
        for (int x = r.x; x < r.x + r.width; ++x)
            for (int y = r.y + bottom + 1; y < r.y + r.height - top; ++y)
                ASSERT_TRUE(same(At(x, y), At(x, r.y + bottom))) << "column " << x - r.x << ", row " << y - r.y;
        const Texel middle = At(r.x + r.width / 2, r.y + r.height / 2);
        if (c.darkAndTranslucent) {
            EXPECT_LT(middle.Brightness(), 50);
            EXPECT_GT(middle.a, 120);
            EXPECT_LT(middle.a, 235);
        } else {
            EXPECT_EQ(middle.Brightness(), 255);
            EXPECT_EQ(middle.a, 255);
        }
    }
    for (Icon icon : AllIcons()) {
        if (!IsNineSlice(icon)) {
            // A border on any other icon would make it count as a piece to stretch instead of a
            // picture to scale.
            EXPECT_EQ(atlas->Border(icon), glm::vec4(0.0f)) << IconAtlas::Name(icon) << " scales whole";
        }
    }
}

TEST_F(IconAtlasTest, TheWhiteRegionIsWhiteEvenWhereFilteringReachesPastIt) {
    const IconRect r = atlas->Rect(Icon::White);
    // Covers the rect and a ring of one texel around it, since bilinear filtering at the rim
    // blends in those neighbours. This is why the block is exempt from the clear margin the other
    // icons must have.
    for (int y = r.y - 1; y <= r.y + r.height; ++y)
        for (int x = r.x - 1; x <= r.x + r.width; ++x) {
            const Texel t = At(x, y);
            ASSERT_TRUE(t.r == 255 && t.g == 255 && t.b == 255 && t.a == 255) << x - r.x << ", " << y - r.y;
        }
}

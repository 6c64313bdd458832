// Sections: shapes (signed distances) · a cell and its painting · the icons ·
// layout of the atlas.
#include "content/ui/IconAtlas.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Zindar::Content::Ui {

namespace {

using glm::vec2;
using glm::vec4;

constexpr float kPi = 3.14159265f;
constexpr vec4 kOutline{0.07f, 0.08f, 0.1f, 1.0f};
constexpr float kOutlineWidth = 5.0f; // cell pixels of an ordinary icon
constexpr int kGap = 8;               // clear pixels between cells and at the atlas edge

// ---------------------------------------------------------------- shapes
// Signed distances in design units, negative inside.

float Circle(vec2 p, vec2 c, float r) { return glm::length(p - c) - r; }

// `half` is the full half extent with the rounding included: the box is pulled in by `radius` and
// the distance let out by it again. For c = (42, 0), half = (9, 52) and radius 4, the point (51,
// 0) gives q = (4, -48), so 4 + 0 - 4 = 0, exactly on the edge.
float Box(vec2 p, vec2 c, vec2 half, float radius = 0.0f) {
    const vec2 q = glm::abs(p - c) - half + radius;
    return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Projects p onto the line from a to b and clamps the result to the two ends, which makes the caps
// round. The two ends must differ, because their squared distance is the divisor.
float Capsule(vec2 p, vec2 a, vec2 b, float r) {
    const vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}

// r is the radius of the band's middle line: r = 42 with halfWidth 2.5 covers 39.5 to 44.5.
float Ring(vec2 p, vec2 c, float r, float halfWidth) { return std::abs(glm::length(p - c) - r) - halfWidth; }

// Any simple polygon, either winding.
float Polygon(vec2 p, const std::vector<vec2> &v) {
    // Distances stay squared until the return, so one square root serves the whole polygon.
    // Reading v[0] first means v must not be empty.
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    // j trails i by one and starts at the last point, so the first pass handles the closing edge
    // and the points need no closing copy.
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const vec2 e = v[j] - v[i], w = p - v[i];
        const vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        // Counts the edges crossed by a ray from p to the right, flipping the sign at each, so an
        // odd count ends negative, which is inside. One end of an edge's height range is included
        // and the other is not, so a corner level with p is not counted for both of its edges when
        // the outline passes through that height.
        const bool c0 = p.y >= v[i].y, c1 = p.y<v[j].y, c2 = e.x * w.y> e.y * w.x;
        if ((c0 && c1 && c2) || (!c0 && !c1 && !c2)) s = -s;
    }
    return s * std::sqrt(d);
}

// Of two negative distances the deeper one wins, so where two pieces overlap Paint draws no
// outline along the seam and they read as one shape.
float Union(float a, float b) { return std::min(a, b); }
// Not symmetric: b is the part cut out of a.
float Subtract(float a, float b) { return std::max(a, -b); }
float Intersect(float a, float b) { return std::max(a, b); }

// Turns p counter-clockwise. Applied to the sampled point rather than to the shape, it makes the
// drawn shape turn clockwise.
vec2 Rotate(vec2 p, float degrees) {
    const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

// The points of a star, outer and inner radius alternating.
std::vector<vec2> Star(int points, float outer, float inner) {
    // Starts at a quarter turn, so the first outer point faces straight up. Five points give ten
    // vertices, 36 degrees apart.
    std::vector<vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        const float a = kPi * 0.5f + static_cast<float>(i) * kPi / static_cast<float>(points);
        const float r = i % 2 == 0 ? outer : inner;
        v.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return v;
}

// ---------------------------------------------------------------- a cell

// One icon being painted: straight-alpha colour per pixel, layers composited
// over each other. Shapes are written in a design space of 128 units across
// (origin at the centre, y up) whatever the cell's pixel size.
class Cell {
public:
    // Pixels start fully transparent but already in the outline's colour, so a filtered sample
    // that reaches just past an edge mixes in the dark of the outline. A cell of 256 pixels over
    // 128 units has a scale of 2.
    Cell(int width, int height, float designUnits = 128.0f)
        : _width(width), _height(height), _scale(static_cast<float>(width) / designUnits),
          _pixels(static_cast<std::size_t>(width * height), vec4(glm::vec3(kOutline), 0.0f)) {}

    // Fills the shape; an outline of `outline` cell pixels runs inside its edge.
    template <class Shape>
    void Paint(Shape shape, vec4 fill, float outline = kOutlineWidth, vec4 outlineColor = kOutline) {
        // Samples are taken at pixel centres measured from the middle of the cell: in a 128 pixel
        // cell at scale 1, column 0 is at x = 0.5 - 64 = -63.5.
        const vec2 half(static_cast<float>(_width) * 0.5f, static_cast<float>(_height) * 0.5f);
        for (int y = 0; y < _height; ++y) {
            for (int x = 0; x < _width; ++x) {
                const vec2 p = (vec2(static_cast<float>(x), static_cast<float>(y)) + 0.5f - half) / _scale;
                // Scaling back to pixels keeps the soft edge one pixel wide and the outline at its
                // given width, whatever the size of the cell.
                const float d = shape(p) * _scale; // cell pixels
                // a pixel's coverage from its centre's distance to the edge
                const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
                if (cover <= 0.0f) continue;
                vec4 color = fill;
                if (outline > 0.0f) {
                    // The coverage of the same shape shrunk by the outline's width. With an
                    // outline of 5, d = -4.5 gives 0 and is pure outline, d = -5 gives an even
                    // mix, and d = -5.5 gives 1, pure fill.
                    const float inner = std::clamp(0.5f - (d + outline), 0.0f, 1.0f);
                    color = glm::mix(outlineColor, fill, inner);
                }
                // Coverage scales the alpha and leaves the colour as it is, since the pixels hold
                // straight alpha.
                Over(_pixels[static_cast<std::size_t>(y * _width + x)], vec4(glm::vec3(color), color.a * cover));
            }
        }
    }

    int Width() const { return _width; }

    // Overwrites rather than composites, so the block is solid right up to the cell's edge, with
    // no soft rim.
    void Fill(vec4 color) { std::fill(_pixels.begin(), _pixels.end(), color); }

    // Row 0 is the bottom row both here and in the atlas, so nothing is flipped. There is no
    // bounds check: the caller must have found room for the whole cell at (left, bottom).
    void CopyInto(std::vector<std::uint8_t> &atlas, int atlasWidth, int left, int bottom) const {
        for (int y = 0; y < _height; ++y)
            for (int x = 0; x < _width; ++x) {
                const vec4 c = glm::clamp(_pixels[static_cast<std::size_t>(y * _width + x)], 0.0f, 1.0f);
                const std::size_t at = (static_cast<std::size_t>(bottom + y) * static_cast<std::size_t>(atlasWidth) +
                                        static_cast<std::size_t>(left + x)) *
                                       4u;
                // Adding a half rounds to the nearest byte, so 0.5 becomes 128. The clamp above
                // keeps the value within a byte's range.
                for (int k = 0; k < 4; ++k)
                    atlas[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(c[k] * 255.0f + 0.5f);
            }
    }

private:
    // Colours are weighted by alpha, summed, then divided by the combined alpha to get back to
    // straight alpha. Over an empty pixel this returns the source colour unchanged, so the
    // starting colour does not tint soft edges.
    static void Over(vec4 &dst, vec4 src) {
        const float a = src.a + dst.a * (1.0f - src.a);
        // Two empty layers would divide zero by zero; leaving now also keeps the colour already
        // stored in the pixel.
        if (a <= 0.0f) return;
        const glm::vec3 rgb = (glm::vec3(src) * src.a + glm::vec3(dst) * dst.a * (1.0f - src.a)) / a;
        dst = vec4(rgb, a);
    }

    int _width;
    int _height;
    float _scale; // cell pixels per design unit
    std::vector<vec4> _pixels;
};

// ---------------------------------------------------------------- the icons

const vec4 kSteel{0.72f, 0.76f, 0.82f, 1.0f};
const vec4 kGold{1.0f, 0.8f, 0.2f, 1.0f};

// The bar comes first so that the arrow lies over it: the tip reaches x = 38 + 2 = 40, while the
// bar begins at 33. Taking 2 off the polygon's distance grows it by that much and rounds its
// corners.
void DrawRam(Cell &c) {
    c.Paint([](vec2 p) { return Box(p, {42, 0}, {9, 52}, 4); }, kSteel);
    const std::vector<vec2> head{{4, -34}, {38, 0}, {4, 34}};
    c.Paint(
        [&](vec2 p) {
            return Union(Box(p, {-24, 0}, {32, 13}, 3), Polygon(p, head) - 2.0f);
        },
        {0.96f, 0.42f, 0.18f, 1.0f});
}

// The streaks go under the ball: the middle one ends at x = -23.5, beyond the ball's left edge at
// -34. The highlight has no outline, so it reads as light on the surface and not as a separate
// part.
void DrawCannon(Cell &c) {
    const vec4 streak{0.86f, 0.9f, 0.95f, 1.0f};
    c.Paint([](vec2 p) { return Capsule(p, {-54, 22}, {-34, 22}, 4.5f); }, streak, 3.0f);
    c.Paint([](vec2 p) { return Capsule(p, {-56, 0}, {-28, 0}, 4.5f); }, streak, 3.0f);
    c.Paint([](vec2 p) { return Capsule(p, {-54, -22}, {-34, -22}, 4.5f); }, streak, 3.0f);
    c.Paint([](vec2 p) { return Circle(p, {12, 0}, 46); }, {0.48f, 0.53f, 0.63f, 1.0f});
    c.Paint([](vec2 p) { return Circle(p, {-4, 16}, 11); }, {0.85f, 0.88f, 0.94f, 1.0f}, 0.0f);
}

// Each casing is painted after its bullet and reaches up to y = 2, which hides the bullet's flat
// foot at y = -4 together with the outline there.
void DrawMachineGun(Cell &c) {
    for (float x : {-36.0f, 0.0f, 36.0f}) {
        // a rounded point: an ellipse's upper half on top of the casing
        std::vector<vec2> head{{x + 12, -4}};
        for (int i = 0; i <= 12; ++i) {
            const float a = static_cast<float>(i) / 12.0f * kPi;
            head.push_back({x + 12.0f * std::cos(a), 8.0f + 40.0f * std::sin(a)});
        }
        head.push_back({x - 12, -4});
        c.Paint([&](vec2 p) { return Polygon(p, head); }, {0.88f, 0.52f, 0.3f, 1.0f});
        c.Paint([&](vec2 p) { return Box(p, {x, -26}, {13, 28}, 2); }, {0.98f, 0.78f, 0.28f, 1.0f});
    }
}

void DrawSawBlade(Cell &c) {
    constexpr int teeth = 14;
    std::vector<vec2> rim;
    for (int i = 0; i < teeth; ++i) {
        // Every tooth has a root at radius 44 and a tip at radius 60 placed 70 percent of the way
        // through its step, so it rises slowly and drops sharply. With 14 teeth a step is about
        // 25.7 degrees and the tip comes at 18.
        const float step = 2.0f * kPi / teeth, a = static_cast<float>(i) * step;
        rim.push_back({std::cos(a) * 44.0f, std::sin(a) * 44.0f});
        rim.push_back({std::cos(a + step * 0.7f) * 60.0f, std::sin(a + step * 0.7f) * 60.0f});
    }
    // The same hole is cut from the blade and from the hub painted over it; leaving it out of
    // either layer would close the centre.
    c.Paint([&](vec2 p) { return Subtract(Polygon(p, rim), Circle(p, {0, 0}, 10)); }, {0.82f, 0.85f, 0.9f, 1.0f});
    c.Paint(
        [](vec2 p) {
            return Subtract(Circle(p, {0, 0}, 26), Circle(p, {0, 0}, 10));
        },
        {0.6f, 0.65f, 0.72f, 1.0f}, 3.5f);
}

// The heater shield's outline, shared by its body and its inset.
float ShieldShape(vec2 p) {
    // Built on the first call and kept, because Paint calls this function once per pixel.
    static const std::vector<vec2> outline = [] {
        std::vector<vec2> v{{-44, 50}, {44, 50}, {44, 10}};
        // Samples the inside of a quadratic curve and leaves both ends to be added exactly.
        // Halfway, t = 0.5 gives x = 11 + 21 + 0 = 32 and y = 2.5 - 17 - 14 = -28.5.
        for (int i = 1; i < 12; ++i) { // down the right side to the point
            const float t = static_cast<float>(i) / 12.0f, u = 1.0f - t;
            const vec2 a{44, 10}, control{42, -34}, b{0, -56};
            v.push_back(u * u * a + 2.0f * u * t * control + t * t * b);
        }
        v.push_back({0, -56});
        for (int i = static_cast<int>(v.size()) - 2; i >= 0; --i)
            v.push_back({-v[static_cast<std::size_t>(i)].x, v[static_cast<std::size_t>(i)].y});
        v.pop_back(); // the first point again
        return v;
    }();
    // Grows the outline by 3 units and rounds its corners, so the lower point reaches y = -59,
    // still inside the cell's 64.
    return Polygon(p, outline) - 3.0f;
}

void DrawShield(Cell &c) {
    c.Paint(ShieldShape, {0.2f, 0.52f, 0.95f, 1.0f});
    // Adding 13 shrinks the shield by that much on each side, and intersecting with p.x, negative
    // on the left, keeps the left half as a lighter face.
    c.Paint([](vec2 p) { return Intersect(ShieldShape(p) + 13.0f, p.x); }, {0.48f, 0.74f, 1.0f, 1.0f}, 0.0f);
}

// Painted from the back forward: plate, inset, seam, then the rivets, which sit near the corners
// and slightly overlap the inset's straight sides.
void DrawArmor(Cell &c) {
    c.Paint([](vec2 p) { return Box(p, {0, 0}, {46, 54}, 12); }, {0.6f, 0.66f, 0.75f, 1.0f});
    c.Paint([](vec2 p) { return Box(p, {0, 0}, {32, 40}, 6); }, {0.74f, 0.79f, 0.87f, 1.0f}, 0.0f);
    c.Paint([](vec2 p) { return Box(p, {0, 0}, {32, 3}, 2); }, {0.52f, 0.58f, 0.67f, 1.0f}, 0.0f);
    for (vec2 rivet : {vec2{-36, 44}, vec2{36, 44}, vec2{-36, -44}, vec2{36, -44}})
        c.Paint([&](vec2 p) { return Circle(p, rivet, 6); }, {0.5f, 0.55f, 0.63f, 1.0f}, 3.0f);
}

void DrawRepair(Cell &c) {
    // along +y, then turned so the head points up and right
    c.Paint(
        [](vec2 p) {
            // At 45 degrees a point up and to the right maps onto +y, which is where the head is
            // described.
            const vec2 q = Rotate(p, 45.0f);
            const float body = Union(Capsule(q, {0, -48}, {0, 22}, 11), Circle(q, {0, 34}, 25));
            // The slot runs from the head's centre at y = 34 to beyond its top at 59, so the jaw
            // is open at the end. The small circle is the hole in the handle.
            const float cut = Union(Box(q, {0, 56}, {10, 22}), Circle(q, {0, -44}, 5));
            return Subtract(body, cut);
        },
        {0.42f, 0.86f, 0.46f, 1.0f});
}

// The balls cover the spikes' tips, and the band, whose top is at y = -18, covers the lower edge
// of the spikes at -20. The jewels must follow the band they sit on.
void DrawCrown(Cell &c) {
    const std::vector<vec2> top{{-46, -20}, {-52, 34}, {-24, 6}, {0, 42}, {24, 6}, {52, 34}, {46, -20}};
    c.Paint([&](vec2 p) { return Polygon(p, top); }, kGold);
    for (vec2 ball : {vec2{-52, 38}, vec2{0, 46}, vec2{52, 38}})
        c.Paint([&](vec2 p) { return Circle(p, ball, 7); }, kGold, 3.5f);
    c.Paint([](vec2 p) { return Box(p, {0, -32}, {48, 14}, 3); }, {0.98f, 0.7f, 0.16f, 1.0f});
    c.Paint([](vec2 p) { return Circle(p, {0, -32}, 7); }, {0.92f, 0.2f, 0.26f, 1.0f}, 3.0f);
    for (float x : {-28.0f, 28.0f})
        c.Paint([&](vec2 p) { return Circle(p, {x, -32}, 5); }, {0.25f, 0.55f, 0.98f, 1.0f}, 3.0f);
}

void DrawCoin(Cell &c) {
    // The rim line is a flat ring without an outline, lying inside the coin's own edge; the star
    // goes on last.
    c.Paint([](vec2 p) { return Circle(p, {0, 0}, 56); }, kGold);
    c.Paint([](vec2 p) { return Ring(p, {0, 0}, 42, 2.5f); }, {0.85f, 0.58f, 0.1f, 1.0f}, 0.0f);
    const std::vector<vec2> star = Star(5, 28, 12);
    c.Paint([&](vec2 p) { return Polygon(p, star); }, {1.0f, 0.92f, 0.55f, 1.0f}, 3.5f);
}

void DrawDrop(Cell &c) {
    // The cut starts at y = -44 and runs past the top of the outer box, leaving a tray open above,
    // with walls and floor 14 units thick. The arrow's tip at -32 ends between the walls, clear of
    // the floor.
    c.Paint([](vec2 p) { return Subtract(Box(p, {0, -38}, {54, 20}, 5), Box(p, {0, -24}, {40, 20}, 3)); }, kSteel);
    const std::vector<vec2> head{{-32, 8}, {32, 8}, {0, -30}};
    c.Paint(
        [&](vec2 p) {
            return Union(Box(p, {0, 30}, {13, 26}, 2), Polygon(p, head) - 2.0f);
        },
        {0.95f, 0.96f, 0.98f, 1.0f});
}

void DrawSkull(Cell &c) {
    c.Paint(
        [](vec2 p) {
            return Union(Circle(p, {0, 12}, 44), Box(p, {0, -32}, {26, 20}, 8));
        },
        {0.96f, 0.94f, 0.87f, 1.0f});
    // Eyes, nose and teeth share the outline's colour and need no outline of their own.
    const vec4 dark = kOutline;
    c.Paint([](vec2 p) { return Union(Circle(p, {-18, 6}, 12), Circle(p, {18, 6}, 12)); }, dark, 0.0f);
    const std::vector<vec2> nose{{-7, -16}, {7, -16}, {0, -4}};
    c.Paint([&](vec2 p) { return Polygon(p, nose); }, dark, 0.0f);
    for (float x : {-12.0f, 0.0f, 12.0f}) c.Paint([&](vec2 p) { return Box(p, {x, -42}, {1.8f, 9}); }, dark, 0.0f);
}

void DrawJoystickRing(Cell &c) {
    // The faint disc lies beneath the rim as well, so the rim's alpha becomes 0.9 + 0.3 * 0.1 =
    // 0.93. This cell is twice as large as the others in the same design units, so the outline of
    // 3 pixels is 1.5 units wide.
    c.Paint([](vec2 p) { return Circle(p, {0, 0}, 60); }, {0.04f, 0.05f, 0.07f, 0.3f}, 0.0f);
    c.Paint(
        [](vec2 p) {
            return Ring(p, {0, 0}, 56, 4);
        },
        {1.0f, 1.0f, 1.0f, 0.9f}, 3.0f, {kOutline.r, kOutline.g, kOutline.b, 0.7f});
}

void DrawJoystickKnob(Cell &c) {
    c.Paint([](vec2 p) { return Circle(p, {0, 0}, 56); }, {0.95f, 0.96f, 0.98f, 0.95f});
    c.Paint([](vec2 p) { return Ring(p, {0, 0}, 38, 2); }, {0.78f, 0.81f, 0.86f, 1.0f}, 0.0f);
}

void DrawRoundButton(Cell &c) {
    c.Paint([](vec2 p) { return Circle(p, {0, 0}, 58); }, {1.0f, 1.0f, 1.0f, 1.0f});
    // a shade along the lower rim gives it depth
    c.Paint(
        [](vec2 p) {
            return Subtract(Circle(p, {0, 0}, 53.5f), Circle(p, {0, 7}, 53.5f));
        },
        {0.82f, 0.85f, 0.9f, 1.0f}, 0.0f);
}

// Nine-slice pieces are drawn in cell pixels (design units = pixels).
void DrawPanel(Cell &c) {
    // Leaves one pixel free around the shape for its soft edge. In a 64 pixel cell half is 31, and
    // the rounded corner ends 1 + 18 = 19 pixels in, within the border of 24 that is not
    // stretched.
    const float half = static_cast<float>(c.Width()) * 0.5f - 1.0f;
    c.Paint(
        [&](vec2 p) {
            return Box(p, {0, 0}, {half, half}, 18);
        },
        {0.06f, 0.07f, 0.1f, 0.78f}, 2.0f, {0.55f, 0.6f, 0.7f, 0.5f});
}

void DrawButton(Cell &c) {
    const float half = static_cast<float>(c.Width()) * 0.5f - 1.0f;
    c.Paint([&](vec2 p) { return Box(p, {0, 0}, {half, half}, 14); }, {1.0f, 1.0f, 1.0f, 1.0f}, 3.0f);
    c.Paint(
        [&](vec2 p) {
            // The shade keeps the part below y = 10 - half, a strip from -28 to -21 in a 64 pixel
            // cell. It lies wholly within the bottom border of 20 pixels, so stretching the button
            // does not make it taller.
            return Intersect(Box(p, {0, 0}, {half - 3, half - 3}, 11), p.y + half - 10.0f);
        },
        {0.84f, 0.86f, 0.9f, 1.0f}, 0.0f);
}

// ---------------------------------------------------------------- layout

void DrawWhite(Cell &c) { c.Fill(vec4(1.0f)); }

// One row of the table that drives the constructor. A border above zero also selects the drawing
// scale: such a cell is drawn in its own pixels.
struct CellSpec {
    Icon icon;
    std::string_view name;
    int size;     // cell pixels per side
    float border; // nine-slice, pixels on every side
    void (*draw)(Cell &);
};

constexpr int kIcon = IconAtlas::kIconPixels;
constexpr int kPanelPixels = 64;
constexpr int kWhitePixels = 16;
constexpr int kWhiteMargin = 4; // the reported rect keeps clear of the block's filtered edge

// In the order of Icon; placed in this order too.
constexpr CellSpec kCells[] = {
    {Icon::Ram, "ram", kIcon, 0, DrawRam},
    {Icon::Cannon, "cannon", kIcon, 0, DrawCannon},
    {Icon::MachineGun, "machine_gun", kIcon, 0, DrawMachineGun},
    {Icon::SawBlade, "saw_blade", kIcon, 0, DrawSawBlade},
    {Icon::Shield, "shield", kIcon, 0, DrawShield},
    {Icon::Armor, "armor", kIcon, 0, DrawArmor},
    {Icon::Repair, "repair", kIcon, 0, DrawRepair},
    {Icon::Crown, "crown", kIcon, 0, DrawCrown},
    {Icon::Coin, "coin", kIcon, 0, DrawCoin},
    {Icon::Drop, "drop", kIcon, 0, DrawDrop},
    {Icon::Skull, "skull", kIcon, 0, DrawSkull},
    {Icon::JoystickRing, "joystick_ring", 2 * kIcon, 0, DrawJoystickRing},
    {Icon::JoystickKnob, "joystick_knob", kIcon, 0, DrawJoystickKnob},
    {Icon::RoundButton, "round_button", kIcon, 0, DrawRoundButton},
    {Icon::Panel, "panel", kPanelPixels, 24, DrawPanel},
    {Icon::Button, "button", kPanelPixels, 20, DrawButton},
    {Icon::White, "white", kWhitePixels, 0, DrawWhite},
};

// Name indexes kCells directly by icon, so a row out of place would give an icon another one's
// name. Checked at compile time.
constexpr bool InIconOrder() {
    for (std::size_t i = 0; i < std::size(kCells); ++i)
        if (static_cast<std::size_t>(kCells[i].icon) != i) return false;
    // The loop sees just the rows that exist; comparing with Count catches icons left out at the
    // end.
    return std::size(kCells) == static_cast<std::size_t>(Icon::Count);
}
static_assert(InIconOrder(), "one cell per icon, in the order of Icon");

} // namespace

IconAtlas::IconAtlas() : _texture(kSize, kSize, "icon atlas") {
    // Zeroed, so the gaps between cells stay transparent.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSize) * kSize * 4u, 0);
    // shelves from the bottom-left, each as tall as its tallest cell
    int x = kGap, y = kGap, shelf = 0;
    for (const CellSpec &spec : kCells) {
        // Moves to a new shelf when the cell and its gap no longer fit. Ordinary icons advance by
        // 136 from x = 8, so seven fit and the eighth, at 960, wraps to y = 8 + 128 + 8 = 144.
        if (x + spec.size + kGap > kSize) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        assert(y + spec.size + kGap <= kSize && "the icons outgrew the atlas");
        // Nine-slice cells get one unit per pixel. The others are 128 units across whatever their
        // size, which gives the joystick ring two pixels per unit.
        Cell cell(spec.size, spec.size, spec.border > 0.0f ? static_cast<float>(spec.size) : static_cast<float>(kIcon));
        spec.draw(cell);
        cell.CopyInto(pixels, kSize, x, y);
        IconRect rect{x, y, spec.size, spec.size};
        // Of the 16 pixel white block just the middle 8 by 8 is reported.
        if (spec.icon == Icon::White)
            rect = {x + kWhiteMargin, y + kWhiteMargin, spec.size - 2 * kWhiteMargin, spec.size - 2 * kWhiteMargin};
        const auto slot = static_cast<std::size_t>(spec.icon);
        _rects[slot] = rect;
        _borders[slot] = glm::vec4(spec.border);
        x += spec.size + kGap;
        shelf = std::max(shelf, spec.size);
    }
    // Handed over once, after the last cell is in; the buffer is moved from and not read again.
    _texture.SetPixels(std::move(pixels));
    _texture.SetFiltered(true);
}

// An icon out of range, Count included, stops at the assertion; with assertions off it gets the
// white block.
IconRect IconAtlas::Rect(Icon icon) const {
    const auto slot = static_cast<std::size_t>(icon);
    assert(slot < _rects.size() && "not an icon");
    return slot < _rects.size() ? _rects[slot] : _rects[static_cast<std::size_t>(Icon::White)];
}

glm::vec4 IconAtlas::Border(Icon icon) const {
    const auto slot = static_cast<std::size_t>(icon);
    assert(slot < _borders.size() && "not an icon");
    return slot < _borders.size() ? _borders[slot] : glm::vec4(0.0f);
}

// The view refers to a string literal, so it stays valid for the life of the program.
std::string_view IconAtlas::Name(Icon icon) {
    const auto slot = static_cast<std::size_t>(icon);
    assert(slot < std::size(kCells) && "not an icon");
    return slot < std::size(kCells) ? kCells[slot].name : std::string_view{};
}

// An exact, case-sensitive match, searched in table order.
bool IconAtlas::TryParse(std::string_view name, Icon &icon) {
    for (const CellSpec &spec : kCells)
        if (spec.name == name) {
            icon = spec.icon;
            return true;
        }
    return false;
}

} // namespace Zindar::Content::Ui

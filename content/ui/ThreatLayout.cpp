/*
 * Draws two small pictures in code and builds the threat warnings that use them. The constructor
 * computes a wedge and a corner glow pixel by pixel and wraps each in a sprite. Build then creates
 * one tree under the given canvas, with the glow and the edge wedges on canvases of their own and
 * the pickup name directly under the root. Each warning has a component on that root which is
 * handed its images, and a final component ties the four together and is returned.
 */
#include "content/ui/ThreatLayout.h"

#include "content/ui/MenuWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/DamageMarkers.h"
#include "ui/EnemyArrows.h"
#include "ui/LowHealthVignette.h"
#include "ui/PickupPopup.h"
#include "ui/ThreatHud.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace Zindar::Content::Ui {

using namespace Quorv::Zindar;
using namespace MenuWidgets;

namespace {

// The corners in TriangleDistance are written for a 64 pixel square, so this size cannot change
// without them.
constexpr int kWedgePixels = 64;
constexpr int kGlowPixels = 128;
const glm::vec4 kArrowColor{1.0f, 0.45f, 0.15f, 0.95f};

// Eases from 0 at edge0 to 1 at edge1 and stays flat beyond them. The edges must differ, as their
// difference is the divisor. Halfway, t = 0.5 gives 0.25 * 2 = 0.5.
float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Signed distance, in pixels, from a point to a triangle pointing right
// (negative inside). Its rectangles are longer than wide, which makes it a
// slim wedge whose point reads at a glance.
float TriangleDistance(glm::vec2 p) {
    // The tip is at the right. At least 4 pixels stay free round the triangle, so its soft outer
    // edge is not cut off by the texture's border.
    const glm::vec2 a{60.0f, 32.0f}, b{5.0f, 5.0f}, c{5.0f, 59.0f};
    const glm::vec2 corners[3] = {a, b, c};
    float nearest = 1e9f;
    int positive = 0, negative = 0;
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 from = corners[i], to = corners[(i + 1) % 3];
        const glm::vec2 edge = to - from;
        // The share of the way along the edge where the point projects. Clamping keeps it on the
        // segment, so a point past a corner is measured to the corner and not to the endless line.
        const float t = std::clamp(glm::dot(p - from, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::length(p - (from + edge * t)));
        // The cross product's sign tells the side of the edge. For (20, 32) the three values are
        // -1080, -810 and -1080, so the point is inside; the left edge is nearest, and the result
        // is -15. A value of 0, on the line itself, counts for neither side.
        const float side = edge.x * (p.y - from.y) - edge.y * (p.x - from.x);
        if (side > 0.0f) ++positive;
        if (side < 0.0f) ++negative;
    }
    const bool inside = positive == 0 || negative == 0; // on the same side of every edge
    return inside ? -nearest : nearest;
}

std::unique_ptr<Engine::Texture> MakeWedge() {
    auto texture = std::make_unique<Engine::Texture>(kWedgePixels, kWedgePixels, "threat_wedge");
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWedgePixels * kWedgePixels * 4));
    for (int y = 0; y < kWedgePixels; ++y)
        for (int x = 0; x < kWedgePixels; ++x) {
            // The half steps sample the centre of the pixel, which keeps the wedge symmetric about
            // its axis at y = 32.
            const float d = TriangleDistance({x + 0.5f, y + 0.5f});
            // white inside, a dark rim 3 px wide, soft edges
            const float fill = 1.0f - Smooth(-3.5f, -2.5f, d);
            const float alpha = 1.0f - Smooth(-0.5f, 0.5f, d);
            const float shade = 0.15f + 0.85f * fill;
            // Rows follow one another with four bytes per pixel: three equal colour bytes, then
            // alpha.
            const std::size_t i = static_cast<std::size_t>((y * kWedgePixels + x) * 4);
            pixels[i] = pixels[i + 1] = pixels[i + 2] = static_cast<std::uint8_t>(255.0f * shade);
            pixels[i + 3] = static_cast<std::uint8_t>(255.0f * alpha);
        }
    texture->SetPixels(std::move(pixels));
    return texture;
}

std::unique_ptr<Engine::Texture> MakeGlow() {
    auto texture = std::make_unique<Engine::Texture>(kGlowPixels, kGlowPixels, "threat_glow");
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kGlowPixels * kGlowPixels * 4));
    for (int y = 0; y < kGlowPixels; ++y)
        for (int x = 0; x < kGlowPixels; ++x) {
            // Maps pixel centres to -1..1 on both axes, so the middle of a side is about 1 from
            // the centre and a corner about 1.4. Alpha is then about 0.46 at the sides and 0.99 in
            // the corners.
            const glm::vec2 p = (glm::vec2(x + 0.5f, y + 0.5f) / static_cast<float>(kGlowPixels)) * 2.0f - 1.0f;
            // clear in the middle, strongest in the corners
            const float alpha = Smooth(0.6f, 1.45f, glm::length(p));
            const std::size_t i = static_cast<std::size_t>((y * kGlowPixels + x) * 4);
            // White everywhere, even where it is clear, so only alpha shapes the glow and its
            // colour is left to the image.
            pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
            pixels[i + 3] = static_cast<std::uint8_t>(255.0f * alpha);
        }
    texture->SetPixels(std::move(pixels));
    return texture;
}

// The pivot is put in the middle too, so moving or turning the rectangle acts about its centre.
Engine::RectTransform *Centred(Engine::World &world, Engine::Transform *parent, const char *name, glm::vec2 size) {
    Engine::RectTransform *rect = Rect(world, parent, name, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
    rect->SetPivot({0.5f, 0.5f});
    return rect;
}

} // namespace

// Members are initialized in the header's order, textures before sprites, and the sprites rely on
// it because they take the textures' raw pointers. Destruction runs the other way, so no sprite
// outlives its texture.
ThreatLayout::ThreatLayout()
    : _wedgeTexture(MakeWedge()), _glowTexture(MakeGlow()),
      _wedge(std::make_unique<Engine::Sprite>(
          "threat_wedge", _wedgeTexture.get(),
          Engine::UiRect{glm::vec2(0.0f), glm::vec2(static_cast<float>(kWedgePixels))})),
      _glow(std::make_unique<Engine::Sprite>(
          "threat_glow", _glowTexture.get(),
          Engine::UiRect{glm::vec2(0.0f), glm::vec2(static_cast<float>(kGlowPixels))})) {}

ThreatLayout::~ThreatLayout() = default;

// Makes a new set of objects per call but shares the two sprites. The returned component belongs
// to the "Threats" object and goes when that object does.
UI::ThreatHud *ThreatLayout::Build(Engine::World &world, Engine::Transform &canvasRoot, int glowOrder) const {
    Engine::RectTransform *root = Stretched(world, &canvasRoot, "Threats");
    Engine::Transform *t = &root->GetGameObject()->GetTransform();

    // the glow, the wedges and the arrows under the HUD, so the clock, the
    // kill count and the feed stay readable over a wedge at the edge; the
    // name over everything
    auto *glowRect = Stretched(world, t, "LowHealthGlow");
    glowRect->GetGameObject()->AddComponent<Engine::Canvas>()->SetSortingOrder(glowOrder);
    auto *vignette = root->GetGameObject()->AddComponent<UI::LowHealthVignette>();
    // Alpha starts at 0, so the glow is invisible until something raises it.
    vignette->SetImage(Picture(glowRect, *_glow, {1.0f, 0.05f, 0.03f, 0.0f}));

    auto *warnings = Stretched(world, t, "EdgeWarnings");
    warnings->GetGameObject()->AddComponent<Engine::Canvas>()->SetSortingOrder(glowOrder);
    Engine::Transform *edge = &warnings->GetGameObject()->GetTransform();
    auto *markers = root->GetGameObject()->AddComponent<UI::DamageMarkers>();
    // Runs over the component's own count, so every slot has a rectangle and an image. The arrows
    // below are filled the same way, from the same wedge at a smaller size.
    for (int i = 0; i < UI::DamageMarkers::kMarkers; ++i) {
        const std::string name = "HitMarker" + std::to_string(i);
        Engine::RectTransform *rect = Centred(world, edge, name.c_str(), {92.0f, 50.0f});
        markers->SetMarker(i, rect, Picture(rect, *_wedge, {1.0f, 0.16f, 0.1f, 1.0f}));
    }
    auto *arrows = root->GetGameObject()->AddComponent<UI::EnemyArrows>();
    for (int i = 0; i < UI::EnemyArrows::kArrows; ++i) {
        const std::string name = "EnemyArrow" + std::to_string(i);
        Engine::RectTransform *rect = Centred(world, edge, name.c_str(), {44.0f, 26.0f});
        arrows->SetArrow(i, rect, Picture(rect, *_wedge, kArrowColor));
    }
    Engine::RectTransform *popupRect = Centred(world, t, "PickupName", {360.0f, 56.0f});
    Engine::Text *popupText = Label(popupRect, 34.0f, true, Engine::TextAnchor::MiddleCenter);
    // drawn from the first frames, too faint to see, so the font makes
    // these letters at this size then and not at the first pickup
    popupText->SetText("Cannon Machine Gun Saw Blades Armor Repair Shield");
    // On an 8-bit screen 0.001 is about a quarter of one step.
    popupText->SetColor({1.0f, 1.0f, 1.0f, 0.001f});
    auto *popup = root->GetGameObject()->AddComponent<UI::PickupPopup>();
    popup->SetParts(popupRect, popupText);

    auto *hud = root->GetGameObject()->AddComponent<UI::ThreatHud>();
    hud->SetParts({markers, arrows, vignette, popup});
    return hud;
}

} // namespace Zindar::Content::Ui

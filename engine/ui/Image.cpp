/*
 * Turns an image's rectangle into coloured, textured triangles for the mesh writer. Populate
 * settles what the modes share, namely the shaded colour, texture and UV rectangle, then hands
 * over to one plain quad, the nine-slice or a fill. Positions are worked out in the element's
 * local units and taken to the window by the frame's matrix. Wherever a shape is cut, the UVs are
 * cut along with it, so a partial fill uncovers the picture instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiMeshWriter.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

glm::vec2 Apply(const glm::mat3 &m, glm::vec2 p) {
    const glm::vec3 r = m * glm::vec3(p, 1.0f);
    return {r.x, r.y};
}

} // namespace

void Image::Populate(UiMeshWriter &out, const UiDrawContext &context) {
    const glm::vec4 color = Shade(Color() * (_sprite ? _sprite->Color() : glm::vec4(1.0f)), context);
    // A fully faded image adds no geometry and leaves the writer's texture as it was.
    if (color.a <= 0.0f) return;
    out.SetTexture(_sprite ? _sprite->GetTexture() : nullptr);
    const UiRect uv = _sprite ? _sprite->UvRect() : UiRect{glm::vec2(0.0f), glm::vec2(1.0f)};
    switch (_type) {
    case Type::Simple: {
        const UiRect rect = DrawnRect(context.frame.rect);
        out.Quad(context.frame.toWindow, rect.min, rect.Max(), uv.min, uv.Max(), color);
        break;
    }
    case Type::Sliced:
        PopulateSliced(out, context, color, uv);
        break;
    case Type::Filled:
        PopulateFilled(out, context, color, uv, DrawnRect(context.frame.rect));
        break;
    }
}

// Shrinks one side to the sprite's aspect and keeps the centre. A square sprite in a 200 by 100
// rectangle is drawn 100 by 100, with 50 free on each side.
UiRect Image::DrawnRect(const UiRect &rect) const {
    if (!_preserveAspect || !_sprite) return rect;
    const glm::vec2 spriteSize = _sprite->Size();
    // Written as negated comparisons so that NaN sizes are turned away along with zero and
    // negative ones, before the divisions below.
    if (!(spriteSize.x > 0.0f) || !(spriteSize.y > 0.0f) || !(rect.size.y > 0.0f)) return rect;
    const float spriteAspect = spriteSize.x / spriteSize.y;
    glm::vec2 size = rect.size;
    if (rect.size.x / rect.size.y > spriteAspect)
        size.x = rect.size.y * spriteAspect;
    else
        size.y = rect.size.x / spriteAspect;
    return {rect.Center() - size * 0.5f, size};
}

void Image::PopulateSliced(UiMeshWriter &out, const UiDrawContext &context, glm::vec4 color, UiRect uv) const {
    const UiRect &rect = context.frame.rect;
    if (!_sprite || _sprite->Border() == glm::vec4(0.0f)) {
        out.Quad(context.frame.toWindow, rect.min, rect.Max(), uv.min, uv.Max(), color);
        return;
    }
    // borders keep their size in interface units; a rectangle too small for
    // both borders shrinks them in proportion
    glm::vec4 border = _sprite->Border() * (Sprite::kReferencePixelsPerUnit / _sprite->PixelsPerUnit());
    // Border components run left, bottom, right, top, so x pairs with z and y with w.
    const glm::vec2 spans(border.x + border.z, border.y + border.w);
    // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and the middle
    // column vanishes. Without this the columns would overlap.
    if (spans.x > rect.size.x && spans.x > 0.0f) {
        const float k = std::max(rect.size.x, 0.0f) / spans.x;
        border.x *= k;
        border.z *= k;
    }
    if (spans.y > rect.size.y && spans.y > 0.0f) {
        const float k = std::max(rect.size.y, 0.0f) / spans.y;
        border.y *= k;
        border.w *= k;
    }
    // The UV borders are not scaled by k: a squeezed border still shows its whole strip of the
    // sprite.
    const glm::vec4 uvBorder = _sprite->UvBorder();
    const glm::vec2 hi = rect.Max();
    // Four cut lines per axis bound the three columns and rows; positions and UVs share the same
    // indices.
    const std::array<float, 4> xs{rect.min.x, rect.min.x + border.x, hi.x - border.z, hi.x};
    const std::array<float, 4> ys{rect.min.y, rect.min.y + border.y, hi.y - border.w, hi.y};
    const glm::vec2 uvHi = uv.Max();
    const std::array<float, 4> us{uv.min.x, uv.min.x + uvBorder.x, uvHi.x - uvBorder.z, uvHi.x};
    const std::array<float, 4> vs{uv.min.y, uv.min.y + uvBorder.y, uvHi.y - uvBorder.w, uvHi.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !_fillCenter) continue;
            // Skips pieces without area, as from a border side of zero or a middle squeezed away.
            if (xs[column + 1] - xs[column] <= 0.0f || ys[row + 1] - ys[row] <= 0.0f) continue;
            out.Quad(context.frame.toWindow, {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]},
                     {us[column], vs[row]}, {us[column + 1], vs[row + 1]}, color);
        }
    }
}

void Image::PopulateFilled(UiMeshWriter &out, const UiDrawContext &context, glm::vec4 color, UiRect uv,
                           UiRect rect) const {
    if (_fillAmount <= 0.0f) return;
    if (_fillMethod == FillMethod::Radial360) {
        PopulateRadial(out, context, color, uv, rect);
        return;
    }
    glm::vec2 lo = rect.min, hi = rect.Max();
    glm::vec2 uvLo = uv.min, uvHi = uv.Max();
    const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
    // Any origin other than Right or Top counts as the low end, so a horizontal fill left at the
    // default Bottom grows from the left.
    const bool fromHigh = axis == 0 ? _fillOrigin == Origin::Right : _fillOrigin == Origin::Top;
    // A width of 200 at 0.25 gives a cut of 50: from the right, lo.x becomes hi.x - 50, and the
    // UVs lose the same fraction.
    const float cut = rect.size[axis] * _fillAmount;
    const float uvCut = uv.size[axis] * _fillAmount;
    if (fromHigh) {
        lo[axis] = hi[axis] - cut;
        uvLo[axis] = uvHi[axis] - uvCut;
    } else {
        hi[axis] = lo[axis] + cut;
        uvHi[axis] = uvLo[axis] + uvCut;
    }
    out.Quad(context.frame.toWindow, lo, hi, uvLo, uvHi, color);
}

void Image::PopulateRadial(UiMeshWriter &out, const UiDrawContext &context, glm::vec4 color, UiRect uv,
                           UiRect rect) const {
    // Worked on the rectangle mapped to the square -1..1: a fan from the
    // centre to the boundary points the sweep passes, corners included.
    constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
    float start = 0.0f;
    switch (_fillOrigin) {
    case Origin::Right:
        start = 0.0f;
        break;
    case Origin::Top:
        start = 0.25f * kTau;
        break;
    case Origin::Left:
        start = 0.5f * kTau;
        break;
    case Origin::Bottom:
        start = 0.75f * kTau;
        break;
    }
    // Angles grow from Right towards Top, counter-clockwise, so a clockwise sweep subtracts.
    const float direction = _fillClockwise ? -1.0f : 1.0f;
    const float sweep = _fillAmount * kTau;
    const auto onBoundary = [&](float offset) {
        const float angle = start + direction * offset;
        const glm::vec2 d(std::cos(angle), std::sin(angle));
        // Dividing by the larger component pushes the unit direction out to the square's edge:
        // (0.71, 0.71) becomes (1, 1).
        return d / std::max(std::abs(d.x), std::abs(d.y));
    };

    // How far the sweep travels before meeting each corner, wrapped to 0 up to a full turn.
    // Clockwise from Top, the corner (1, 1) lies at 45 degrees, (1, -1) at 135, (-1, -1) at 225
    // and (-1, 1) at 315.
    std::array<float, 4> cornerOffsets{};
    const std::array<glm::vec2, 4> corners{glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(-1, -1), glm::vec2(1, -1)};
    for (int i = 0; i < 4; ++i) {
        const float angle = std::atan2(corners[i].y, corners[i].x);
        float offset = std::fmod(direction * (angle - start), kTau);
        if (offset < 0.0f) offset += kTau;
        cornerOffsets[i] = offset;
    }
    std::array<int, 4> order{0, 1, 2, 3};
    // The fan joins neighbouring points, so corners must be visited in the order the sweep meets
    // them.
    std::sort(order.begin(), order.end(), [&](int a, int b) { return cornerOffsets[a] < cornerOffsets[b]; });

    const glm::vec2 center = rect.Center();
    const glm::vec2 half = rect.size * 0.5f;
    const glm::vec2 uvCenter = uv.Center();
    const glm::vec2 uvHalf = uv.size * 0.5f;
    const auto vertex = [&](glm::vec2 square) {
        return out.Vertex(Apply(context.frame.toWindow, center + square * half), uvCenter + square * uvHalf, color);
    };
    const std::uint32_t hub = vertex(glm::vec2(0.0f));
    std::uint32_t previous = vertex(onBoundary(0.0f));
    for (int i : order) {
        // Corners at the very start or at or beyond the end are left out. Half a turn clockwise
        // from Top passes the two right-hand corners, giving three triangles with the closing one.
        if (cornerOffsets[i] <= 0.0f || cornerOffsets[i] >= sweep) continue;
        const std::uint32_t next = vertex(corners[i]);
        out.Triangle(hub, previous, next);
        previous = next;
    }
    out.Triangle(hub, previous, vertex(onBoundary(sweep)));
}

} // namespace Engine

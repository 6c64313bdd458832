/*
 * Draws a sprite as a nine-slice mesh cut off at a fill fraction along one direction, and tests
 * presses against the sprite's alpha. BuildGrid turns the rectangle and the sprite's borders into
 * four lines per axis, in local units and in texture space. Populate walks the cells between those
 * lines and hands the ones the fill reaches to AddQuad, while IsRaycastLocationValid takes a point
 * through the same grid to find its texel. Setters that change the mesh raise a dirty flag, which
 * Populate clears.
 */
#include "uikit/SlicedFilledImage.h"

#include "engine/graphics/Texture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiMeshWriter.h"

#include <algorithm>
#include <cmath>

namespace Quorv::UIKit {

namespace {

constexpr float kReferencePixelsPerUnit = Engine::Sprite::kReferencePixelsPerUnit; // the canvas's

glm::vec2 Apply(const glm::mat3 &m, glm::vec2 p) {
    const glm::vec3 r = m * glm::vec3(p, 1.0f);
    return {r.x, r.y};
}

// A local coordinate through the grid's piecewise lines into texture space.
float MapThrough(float value, const float (&from)[4], const float (&to)[4]) {
    const int i = value < from[1] ? 0 : (value < from[2] ? 1 : 2);
    const float span = from[i + 1] - from[i];
    const float t = span > 0.0f ? (value - from[i]) / span : 0.0f;
    return to[i] + (to[i + 1] - to[i]) * std::clamp(t, 0.0f, 1.0f);
}

} // namespace

void SlicedFilledImage::SetSprite(const Engine::Sprite *sprite) { SetShaping(m_Sprite, sprite); }

// Null goes back to the ordinary sprite, because overrideSprite() falls back to m_Sprite.
void SlicedFilledImage::SetOverrideSprite(const Engine::Sprite *sprite) { SetShaping(m_OverrideSprite, sprite); }

void SlicedFilledImage::SetFillDirection(FillDirection direction) { SetShaping(m_FillDirection, direction); }

void SlicedFilledImage::SetFillAmount(float amount) {
    // NaN is replaced before the clamp, which would let it through; as NaN never equals itself,
    // SetShaping would then see a change on every call.
    const float clamped = std::clamp(std::isnan(amount) ? 0.0f : amount, 0.0f, 1.0f);
    SetShaping(m_FillAmount, clamped);
}

void SlicedFilledImage::SetFillCenter(bool fill) { SetShaping(m_FillCenter, fill); }

void SlicedFilledImage::SetPixelsPerUnitMultiplier(float multiplier) {
    m_PixelsPerUnitMultiplier = std::max(multiplier, kMinimumPixelsPerUnitMultiplier); // NaN too
    SetDirty();
}

float SlicedFilledImage::pixelsPerUnit() const {
    const Engine::Sprite *used = overrideSprite();
    const float spritePixels = used ? used->PixelsPerUnit() : 100.0f;
    // Border pixels are divided by this to get local units: at 200 pixels per unit and a
    // multiplier of 1 the result is 2, so a 20 pixel border is 10 units wide.
    return spritePixels * m_PixelsPerUnitMultiplier / kReferencePixelsPerUnit;
}

bool SlicedFilledImage::hasBorder() const {
    const Engine::Sprite *used = overrideSprite();
    return used && used->Border() != glm::vec4(0.0f);
}

const Engine::Texture *SlicedFilledImage::mainTexture() const {
    const Engine::Sprite *used = overrideSprite();
    return used ? used->GetTexture() : nullptr;
}

bool SlicedFilledImage::BuildGrid(const Engine::UiRect &rect, Grid &grid) const {
    // Needs a sprite: both callers return before this point when there is none.
    const Engine::Sprite &used = *overrideSprite();
    const Engine::UiRect outer = used.UvRect();
    const glm::vec4 uvBorder = used.UvBorder();
    const glm::vec2 size = rect.size;
    grid.u[0] = outer.min.x;
    grid.u[1] = outer.min.x + uvBorder.x;
    grid.u[2] = outer.Max().x - uvBorder.z;
    grid.u[3] = outer.Max().x;
    grid.v[0] = outer.min.y;
    grid.v[1] = outer.min.y + uvBorder.y;
    grid.v[2] = outer.Max().y - uvBorder.w;
    grid.v[3] = outer.Max().y;
    if (!hasBorder()) {
        // Doubled lines leave just the middle cell with any extent, so a point inside the
        // rectangle still finds a piece in MapThrough.
        grid.x[0] = grid.x[1] = rect.min.x;
        grid.x[2] = grid.x[3] = rect.min.x + size.x;
        grid.y[0] = grid.y[1] = rect.min.y;
        grid.y[2] = grid.y[3] = rect.min.y + size.y;
        return false;
    }
    // left, bottom, right, top in units; two borders wider than the rectangle
    // shrink in proportion so they meet in the middle
    glm::vec4 border = used.Border() / pixelsPerUnit();
    // Borders of 30 and 10 on a width of 20 add up to 40, so k is 0.5 and they become 15 and 5,
    // with both inner lines at 15. A negative size counts as 0.
    for (int axis = 0; axis < 2; ++axis) {
        float &start = axis == 0 ? border.x : border.y;
        float &end = axis == 0 ? border.z : border.w;
        const float sum = start + end;
        if (sum != 0.0f && sum > size[axis]) {
            const float k = std::max(size[axis], 0.0f) / sum;
            start *= k;
            end *= k;
        }
    }
    grid.x[0] = rect.min.x;
    grid.x[1] = rect.min.x + border.x;
    grid.x[2] = rect.min.x + size.x - border.z;
    grid.x[3] = rect.min.x + size.x;
    grid.y[0] = rect.min.y;
    grid.y[1] = rect.min.y + border.y;
    grid.y[2] = rect.min.y + size.y - border.w;
    grid.y[3] = rect.min.y + size.y;
    return true;
}

void SlicedFilledImage::AddQuad(Engine::UiMeshWriter &out, const glm::mat3 &toWindow, glm::vec4 color, glm::vec2 p0,
                                glm::vec2 p1, glm::vec2 t0, glm::vec2 t1, float fraction) const {
    // Position and texture coordinate are cut by the same fraction, so the picture is cropped, not
    // squeezed. A quad from x = 0 to 40 at a fraction of 0.25 becomes 0 to 10 for Right and 30 to
    // 40 for Left. Fractions of 1 or more, which Populate passes for cells the fill has gone past,
    // leave the quad whole.
    if (fraction < 1.0f) {
        switch (m_FillDirection) {
        case FillDirection::Right:
            p1.x = p0.x + (p1.x - p0.x) * fraction;
            t1.x = t0.x + (t1.x - t0.x) * fraction;
            break;
        case FillDirection::Left:
            p0.x = p1.x - (p1.x - p0.x) * fraction;
            t0.x = t1.x - (t1.x - t0.x) * fraction;
            break;
        case FillDirection::Up:
            p1.y = p0.y + (p1.y - p0.y) * fraction;
            t1.y = t0.y + (t1.y - t0.y) * fraction;
            break;
        case FillDirection::Down:
            p0.y = p1.y - (p1.y - p0.y) * fraction;
            t0.y = t1.y - (t1.y - t0.y) * fraction;
            break;
        }
    }
    const std::uint32_t a = out.Vertex(Apply(toWindow, {p0.x, p0.y}), {t0.x, t0.y}, color);
    const std::uint32_t b = out.Vertex(Apply(toWindow, {p0.x, p1.y}), {t0.x, t1.y}, color);
    const std::uint32_t c = out.Vertex(Apply(toWindow, {p1.x, p1.y}), {t1.x, t1.y}, color);
    const std::uint32_t d = out.Vertex(Apply(toWindow, {p1.x, p0.y}), {t1.x, t0.y}, color);
    out.Triangle(a, b, c);
    out.Triangle(c, d, a);
}

void SlicedFilledImage::Populate(Engine::UiMeshWriter &out, const Engine::UiDrawContext &context) {
    // Cleared before the early returns, so a build that draws nothing also counts as done.
    _meshDirty = false;
    const Engine::Sprite *used = overrideSprite();
    const glm::vec4 color = Shade(Color() * (used ? used->Color() : glm::vec4(1.0f)), context);
    if (color.a <= 0.0f) return;
    const Engine::UiRect &rect = context.frame.rect;
    const glm::mat3 &toWindow = context.frame.toWindow;
    // The fill amount plays no part without a sprite: the whole rectangle is drawn.
    if (!used) {
        out.SetTexture(nullptr);
        out.Quad(toWindow, rect.min, rect.Max(), glm::vec2(0.0f), glm::vec2(1.0f), color);
        return;
    }
    if (m_FillAmount < kEmptyFill) return;
    out.SetTexture(used->GetTexture());
    Grid grid{};
    if (!BuildGrid(rect, grid)) {
        AddQuad(out, toWindow, color, {grid.x[0], grid.y[0]}, {grid.x[3], grid.y[3]}, {grid.u[0], grid.v[0]},
                {grid.u[3], grid.v[3]}, m_FillAmount);
        return;
    }
    const bool horizontal = m_FillDirection == FillDirection::Right || m_FillDirection == FillDirection::Left;
    const bool fromEnd = m_FillDirection == FillDirection::Left || m_FillDirection == FillDirection::Down;
    const float(&lines)[4] = horizontal ? grid.x : grid.y;
    const float start = lines[0];
    const float length = lines[3] - lines[0];
    // Turns a distance along the fill axis into a fraction of the whole length, borders included.
    const float k = length > 0.0f ? 1.0f / length : 1.0f;
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            if (column == 1 && row == 1 && !m_FillCenter) continue;
            const int cell = horizontal ? column : row;
            const float cellStart = lines[cell], cellEnd = lines[cell + 1];
            if (!(cellEnd > cellStart)) continue; // a border squeezed to nothing
            // The cell must have extent across the fill direction as well. Both tests are negated
            // so that NaN lines are skipped too.
            if (!(grid.x[column + 1] > grid.x[column]) || !(grid.y[row + 1] > grid.y[row])) continue;
            // a and b are the fill fractions at which this cell starts and finishes filling. For a
            // width of 100 with borders of 20 and a fill of 0.5 to the right, the middle column
            // has a = 0.2 and b = 0.8, so AddQuad gets 0.3 / 0.6 = 0.5 and the picture ends at x =
            // 50. The first column gets 2.5 and stays whole; the last starts at 0.8 and is
            // skipped. For Left and Down the fractions count from the far end.
            const float a = fromEnd ? 1.0f - k * (cellEnd - start) : k * (cellStart - start);
            const float b = fromEnd ? 1.0f - k * (cellStart - start) : k * (cellEnd - start);
            if (!(a < m_FillAmount)) continue;
            AddQuad(out, toWindow, color, {grid.x[column], grid.y[row]}, {grid.x[column + 1], grid.y[row + 1]},
                    {grid.u[column], grid.v[row]}, {grid.u[column + 1], grid.v[row + 1]}, (m_FillAmount - a) / (b - a));
        }
    }
}

bool SlicedFilledImage::IsRaycastLocationValid(glm::vec2 localPoint, const Engine::UiRect &rect) const {
    // The fill amount and the centre setting are not consulted here: the press is tested against
    // the full sprite.
    if (m_AlphaHitTestMinimumThreshold <= 0.0f) return rect.Contains(localPoint);
    if (m_AlphaHitTestMinimumThreshold > 1.0f) return false;
    const Engine::Sprite *used = overrideSprite();
    if (!used) return rect.Contains(localPoint);
    if (!rect.Contains(localPoint)) return false;
    const Engine::Texture *texture = used->GetTexture();
    if (!texture || texture->Pixels().empty()) return true; // a plain shape is opaque throughout
    Grid grid{};
    BuildGrid(rect, grid);
    const float u = MapThrough(localPoint.x, grid.x, grid.u);
    const float v = MapThrough(localPoint.y, grid.y, grid.v);
    // A coordinate of exactly 1 would land one past the last texel, so the index is clamped.
    const int x = std::clamp(static_cast<int>(u * static_cast<float>(texture->Width())), 0, texture->Width() - 1);
    const int y = std::clamp(static_cast<int>(v * static_cast<float>(texture->Height())), 0, texture->Height() - 1);
    // Texels are four bytes each, row after row, with alpha as the fourth.
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(texture->Width()) + static_cast<std::size_t>(x)) * 4u +
        3u;
    // With a threshold of 0.5, an alpha byte of 128 passes (0.502) and 127 does not (0.498).
    return static_cast<float>(texture->Pixels()[at]) / 255.0f >= m_AlphaHitTestMinimumThreshold;
}

} // namespace Quorv::UIKit

#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <cstdint>

namespace Engine {
class Sprite;
class Texture;
} // namespace Engine

namespace Quorv::UIKit {

// A picture drawn with nine-slice borders and filled along one direction by
// a fraction, for bars whose rounded ends must keep their shape: the fill
// crosses the border cells whole, so a nearly empty bar is a short rounded
// stub, not a squashed one. Without a sprite the element's rectangle is drawn
// plain. The engine's sprites carry no transparent margins, so the grid's
// outer lines are the rectangle's edges.
class SlicedFilledImage : public Engine::Graphic {
public:
    enum class FillDirection : std::int32_t { Right = 0, Left = 1, Up = 2, Down = 3 };

    static constexpr float kMinimumPixelsPerUnitMultiplier = 0.01f;
    static constexpr float kEmptyFill = 0.001f; // below this nothing is drawn

    const Engine::Sprite *sprite() const { return m_Sprite; }
    void SetSprite(const Engine::Sprite *sprite);
    const Engine::Sprite *overrideSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }
    void SetOverrideSprite(const Engine::Sprite *sprite);
    FillDirection fillDirection() const { return m_FillDirection; }
    void SetFillDirection(FillDirection direction);
    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount); // clamped to 0 … 1
    bool fillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool fill);
    float pixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier); // at least 0.01
    // The sprite's pixels per unit (100 without one) times the multiplier,
    // over the canvas's reference pixels per unit (100).
    float pixelsPerUnit() const;
    bool hasBorder() const;
    float alphaHitTestMinimumThreshold() const { return m_AlphaHitTestMinimumThreshold; }
    void SetAlphaHitTestMinimumThreshold(float threshold) { m_AlphaHitTestMinimumThreshold = threshold; }
    const Engine::Texture *mainTexture() const;

    // Set by every change that alters the mesh; the next build clears it.
    bool IsMeshDirty() const { return _meshDirty; }

    void Populate(Engine::UiMeshWriter &out, const Engine::UiDrawContext &context) override;
    // Whether a point of the element's rectangle (local units) takes a press:
    // everything with a threshold of 0 or less or without a sprite, nothing
    // above 1, else where the sprite's texel under it is opaque enough.
    bool IsRaycastLocationValid(glm::vec2 localPoint, const Engine::UiRect &rect) const;

private:
    struct Grid {
        float x[4], y[4]; // the grid lines, in local units
        float u[4], v[4]; // their texture coordinates
    };
    // False when the sprite has no border: the grid is then the whole quad
    // (only its outer lines are meaningful).
    bool BuildGrid(const Engine::UiRect &rect, Grid &grid) const;
    void AddQuad(Engine::UiMeshWriter &out, const glm::mat3 &toWindow, glm::vec4 color, glm::vec2 p0, glm::vec2 p1,
                 glm::vec2 t0, glm::vec2 t1, float fraction) const;
    void SetDirty() { _meshDirty = true; }
    // A setting that shapes the mesh: a change rebuilds it, the same value does not.
    template <typename T> void SetShaping(T &setting, T value) {
        if (setting == value) return;
        setting = value;
        SetDirty();
    }

    const Engine::Sprite *m_Sprite = nullptr;
    FillDirection m_FillDirection = FillDirection::Right;
    float m_FillAmount = 1.0f;
    bool m_FillCenter = true;
    float m_PixelsPerUnitMultiplier = 1.0f;
    const Engine::Sprite *m_OverrideSprite = nullptr;
    float m_AlphaHitTestMinimumThreshold = 0.0f;
    bool _meshDirty = true;
};

} // namespace Quorv::UIKit

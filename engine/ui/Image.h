#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace Engine {

class Sprite;

// Draws a sprite (or plain colour without one) over its rectangle: whole,
// nine-sliced by the sprite's border, or partly filled.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal fills use Left/Right, vertical ones Bottom/Top; a radial
    // fill starts from the middle of the named edge.
    enum class Origin { Bottom, Right, Top, Left };

    const Sprite *GetSprite() const { return _sprite; }
    void SetSprite(const Sprite *sprite) { _sprite = sprite; }
    Type GetType() const { return _type; }
    void SetType(Type type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    Origin FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(Origin origin) { _fillOrigin = origin; }
    float FillAmount() const { return _fillAmount; } // 0..1
    void SetFillAmount(float amount) { _fillAmount = amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount); }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    bool FillCenter() const { return _fillCenter; } // sliced: draw the middle piece
    void SetFillCenter(bool fill) { _fillCenter = fill; }
    // Simple and filled images keep the sprite's aspect, centred in the rectangle.
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    void Populate(UiMeshWriter &out, const UiDrawContext &context) override;

private:
    UiRect DrawnRect(const UiRect &rect) const;
    void PopulateSliced(UiMeshWriter &out, const UiDrawContext &context, glm::vec4 color, UiRect uv) const;
    void PopulateFilled(UiMeshWriter &out, const UiDrawContext &context, glm::vec4 color, UiRect uv, UiRect rect) const;
    void PopulateRadial(UiMeshWriter &out, const UiDrawContext &context, glm::vec4 color, UiRect uv, UiRect rect) const;

    const Sprite *_sprite = nullptr;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    Origin _fillOrigin = Origin::Bottom;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    bool _fillCenter = true;
    bool _preserveAspect = false;
};

} // namespace Engine

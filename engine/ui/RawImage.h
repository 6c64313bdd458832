#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace Engine {

class RenderTexture;
class Texture;

// Draws a whole texture, or what a camera rendered, over its rectangle.
class RawImage : public Graphic {
public:
    const Texture *GetTexture() const { return _texture; }
    void SetTexture(const Texture *texture) { _texture = texture; }
    RenderTexture *GetRenderTexture() const { return _renderTexture; }
    void SetRenderTexture(RenderTexture *texture) { _renderTexture = texture; } // drawn instead of the texture
    UiRect UvRect() const { return _uvRect; }
    void SetUvRect(UiRect uv) { _uvRect = uv; }

    void Populate(UiMeshWriter &out, const UiDrawContext &context) override;

private:
    const Texture *_texture = nullptr;
    RenderTexture *_renderTexture = nullptr;
    UiRect _uvRect{glm::vec2(0.0f), glm::vec2(1.0f)};
};

} // namespace Engine

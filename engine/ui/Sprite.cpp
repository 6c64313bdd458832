/*
 * Builds a sprite cut from a texture and converts its pixel region and border to texture
 * coordinates by dividing by the texture's size.
 */
#include "engine/ui/Sprite.h"

#include "engine/core/Log.h"
#include "engine/graphics/Texture.h"

#include <glm/common.hpp>

namespace Engine {

Sprite::Sprite(std::string name, const Texture *texture, UiRect pixelRect, glm::vec4 border, float pixelsPerUnit)
    : _name(std::move(name)), _size(pixelRect.size), _color(1.0f), _texture(texture), _pixelRect(pixelRect),
      _border(glm::max(border, glm::vec4(0.0f))), _pixelsPerUnit(pixelsPerUnit) {
    // Written as a negated test so that NaN is caught as well.
    if (!(pixelsPerUnit > 0.0f)) {
        Log::Error("Sprite '{}': pixels per unit {} is not positive; using {}", _name, pixelsPerUnit,
                   kReferencePixelsPerUnit);
        _pixelsPerUnit = kReferencePixelsPerUnit;
    }
}

UiRect Sprite::UvRect() const {
    if (!_texture) return {glm::vec2(0.0f), glm::vec2(1.0f)};
    // On a 256 by 128 texture a region starting at (64, 32) gets uv min (0.25, 0.25).
    const glm::vec2 texel(1.0f / static_cast<float>(_texture->Width()), 1.0f / static_cast<float>(_texture->Height()));
    return {_pixelRect.min * texel, _pixelRect.size * texel};
}

glm::vec4 Sprite::UvBorder() const {
    if (!_texture) {
        // Without a texture the sprite's own size is the whole; at least 1 keeps an empty size
        // from dividing by zero.
        const glm::vec2 size = glm::max(_pixelRect.size, glm::vec2(1.0f));
        return _border / glm::vec4(size.x, size.y, size.x, size.y);
    }
    const float w = static_cast<float>(_texture->Width());
    const float h = static_cast<float>(_texture->Height());
    return _border / glm::vec4(w, h, w, h);
}

} // namespace Engine

#pragma once

#include "engine/ui/UiRect.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace Engine {

class Texture;

// An interface picture: either a shape generated in code (a name, a size and
// a tint, drawn plain until an atlas provides it) or a region of an atlas
// texture. The region is in texture pixels counted from the bottom-left, as
// the texture stores its rows; the border (left, bottom, right, top, pixels)
// is what nine-slicing keeps unstretched.
class Sprite {
public:
    // Interface units per sprite pixel are kReferencePixelsPerUnit / PixelsPerUnit().
    static constexpr float kReferencePixelsPerUnit = 100.0f;

    Sprite(std::string name, glm::vec2 size, glm::vec4 color = glm::vec4(1.0f))
        : _name(std::move(name)), _size(size), _color(color), _pixelRect{glm::vec2(0.0f), size} {}
    Sprite(std::string name, const Texture *texture, UiRect pixelRect, glm::vec4 border = glm::vec4(0.0f),
           float pixelsPerUnit = kReferencePixelsPerUnit);

    const std::string &Name() const { return _name; }
    glm::vec2 Size() const { return _size; }
    glm::vec4 Color() const { return _color; }

    const Texture *GetTexture() const { return _texture; } // nullptr for a generated shape
    UiRect PixelRect() const { return _pixelRect; }
    glm::vec4 Border() const { return _border; } // left, bottom, right, top
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    // The region in texture coordinates, (0,0)-(1,1) without a texture.
    UiRect UvRect() const;
    // The border in texture coordinates, same order.
    glm::vec4 UvBorder() const;

private:
    std::string _name;
    glm::vec2 _size;
    glm::vec4 _color;
    const Texture *_texture = nullptr;
    UiRect _pixelRect;
    glm::vec4 _border{0.0f};
    float _pixelsPerUnit = kReferencePixelsPerUnit;
};

} // namespace Engine

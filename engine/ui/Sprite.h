#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace Engine {

// An interface picture. Pictures are generated in code: a sprite names its
// shape and carries its size and tint.
class Sprite {
public:
    Sprite(std::string name, glm::vec2 size, glm::vec4 color = glm::vec4(1.0f))
        : _name(std::move(name)), _size(size), _color(color) {}
    const std::string &Name() const { return _name; }
    glm::vec2 Size() const { return _size; }
    glm::vec4 Color() const { return _color; }

private:
    std::string _name;
    glm::vec2 _size;
    glm::vec4 _color;
};

} // namespace Engine

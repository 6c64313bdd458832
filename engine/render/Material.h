#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace Engine {

class RenderTexture;
class Texture;

// Surface look of a mesh: main colour, smoothness, an optional texture
// (an image or a render texture) and an emission colour added unlit.
class Material {
public:
    explicit Material(std::string name = "Material", glm::vec4 color = glm::vec4(1.0f))
        : _name(std::move(name)), _color(color), _id(NextId()) {}
    const std::string &Name() const { return _name; }
    glm::vec4 Color() const { return _color; }
    void SetColor(glm::vec4 color) { _color = color; }
    float Smoothness() const { return _smoothness; } // 0 matte … 1 mirror-like highlight
    void SetSmoothness(float smoothness) { _smoothness = smoothness; }
    float SmoothnessScale() const { return _smoothnessScale; }
    void SetSmoothnessScale(float scale) { _smoothnessScale = scale; }
    glm::vec3 Emission() const { return _emission; } // linear, may exceed 1 to bloom
    void SetEmission(glm::vec3 emission) { _emission = emission; }

    // One texture at a time: setting one clears the other; null clears.
    const Texture *MainTexture() const { return _texture; }
    RenderTexture *MainRenderTexture() const { return _renderTexture; }
    void SetMainTexture(const Texture *texture) {
        _texture = texture;
        _renderTexture = nullptr;
    }
    void SetMainTexture(RenderTexture *texture) {
        _renderTexture = texture;
        _texture = nullptr;
    }
    void SetMainTexture(std::nullptr_t) {
        _texture = nullptr;
        _renderTexture = nullptr;
    }

    std::uint32_t Id() const { return _id; } // creation order, for batching

private:
    static std::uint32_t NextId() {
        static std::uint32_t next = 1;
        return next++;
    }

    std::string _name;
    glm::vec4 _color;
    float _smoothness = 0.5f;
    float _smoothnessScale = 1.0f;
    glm::vec3 _emission{0.0f};
    const Texture *_texture = nullptr;
    RenderTexture *_renderTexture = nullptr;
    std::uint32_t _id;
};

} // namespace Engine

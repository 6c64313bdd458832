#pragma once

namespace Engine {

// An off-screen render target; the renderer backs it with a texture.
class RenderTexture {
public:
    RenderTexture(int width, int height) : _width(width > 0 ? width : 1), _height(height > 0 ? height : 1) {}
    int Width() const { return _width; }
    int Height() const { return _height; }
    float Aspect() const { return static_cast<float>(_width) / static_cast<float>(_height); }

private:
    int _width;
    int _height;
};

} // namespace Engine

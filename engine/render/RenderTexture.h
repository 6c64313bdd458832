#pragma once

#include "engine/graphics/GpuHandle.h"

namespace Engine {

// An off-screen render target: a colour texture and a depth buffer. A camera
// draws into it; a material can show it as its texture. The renderer makes the
// device objects on first use and remakes them after a resize.
class RenderTexture {
public:
    RenderTexture(int width, int height) : _width(width > 0 ? width : 1), _height(height > 0 ? height : 1) {}
    RenderTexture(const RenderTexture &) = delete;
    RenderTexture &operator=(const RenderTexture &) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    float Aspect() const { return static_cast<float>(_width) / static_cast<float>(_height); }
    // Non-positive sizes are ignored.
    void Resize(int width, int height) {
        if (width <= 0 || height <= 0 || (width == _width && height == _height)) return;
        _width = width;
        _height = height;
        ++_version;
    }
    std::uint64_t Version() const { return _version; }
    // A target that stands in for the screen (a smaller picture of it, shown
    // scaled up) is drawn as the screen is: with the sky and its fog.
    bool StandsForScreen() const { return _standsForScreen; }
    void SetStandsForScreen(bool stands) { _standsForScreen = stands; }

    GpuHandle &GpuInternal() const { return _gpu; }

private:
    int _width;
    int _height;
    std::uint64_t _version = 1;
    bool _standsForScreen = false;
    mutable GpuHandle _gpu;
};

} // namespace Engine

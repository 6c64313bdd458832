#pragma once

#include "engine/graphics/GpuHandle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// An RGBA8 image made in code, rows bottom first; a renderer uploads it once,
// on its first use, and again after SetPixels.
class Texture {
public:
    Texture(int width, int height, std::string name = "Texture");
    Texture(const Texture &) = delete;
    Texture &operator=(const Texture &) = delete;

    const std::string &Name() const { return _name; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    // width*height*4 bytes; any other size is logged and ignored.
    void SetPixels(std::vector<std::uint8_t> rgba);
    const std::vector<std::uint8_t> &Pixels() const { return _pixels; }
    std::uint64_t Version() const { return _version; }
    bool Filtered() const { return _filtered; } // bilinear, else nearest
    void SetFiltered(bool filtered) {
        _filtered = filtered;
        ++_version;
    }

    GpuHandle &GpuInternal() const { return _gpu; }

private:
    std::string _name;
    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
    std::uint64_t _version = 1;
    bool _filtered = true;
    mutable GpuHandle _gpu;
};

} // namespace Engine

/*
 * Holds an image's bytes at a size fixed on construction, and counts changes in a version so that
 * a stale upload can be recognised.
 */
#include "engine/graphics/Texture.h"

#include "engine/core/Log.h"

namespace Engine {

// The pixel count uses the corrected members, so they must stay declared before it.
Texture::Texture(int width, int height, std::string name)
    : _name(std::move(name)), _width(width > 0 ? width : 1), _height(height > 0 ? height : 1),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4u, 255) {
    if (width <= 0 || height <= 0)
        Log::Error("Texture '{}': size {}x{} is not positive; using 1x1", _name, width, height);
}

void Texture::SetPixels(std::vector<std::uint8_t> rgba) {
    if (rgba.size() != _pixels.size()) {
        Log::Error("Texture '{}': {} bytes given, {}x{} RGBA needs {}; kept the old pixels", _name, rgba.size(), _width,
                   _height, _pixels.size());
        return;
    }
    _pixels = std::move(rgba);
    ++_version;
}

} // namespace Engine

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// Writes RGBA8 images as PNG files.
class PngWriter {
public:
    // rgba holds width*height*4 bytes, bottom row first (as GL reads them);
    // the file is flipped to top first. False with a log line on failure.
    static bool WriteBottomUp(const std::string &path, const std::vector<std::uint8_t> &rgba, int width, int height);
};

} // namespace Engine

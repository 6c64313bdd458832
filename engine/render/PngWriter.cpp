/*
 * Checks that a pixel buffer matches its stated size, then has stb write it as a PNG, flipped.
 */
#include "engine/render/PngWriter.h"

#include "engine/core/Log.h"

#include <stb_image_write.h>

namespace Engine {

bool PngWriter::WriteBottomUp(const std::string &path, const std::vector<std::uint8_t> &rgba, int width, int height) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u) {
        Log::Error("Screenshot '{}': {} bytes is not a {}x{} RGBA image", path, rgba.size(), width, height);
        return false;
    }
    stbi_flip_vertically_on_write(1);
    const int ok = stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4);
    // The flip flag is global to stb, so it is reset before the result is checked, on failure too.
    stbi_flip_vertically_on_write(0);
    if (!ok) {
        Log::Error("Screenshot '{}': the file could not be written (check the folder exists and is writable)", path);
        return false;
    }
    return true;
}

} // namespace Engine

#pragma once

#include "engine/graphics/Texture.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// The signed-in player's picture, drawn in code: up to two initials in white
// on a disc whose colour follows the player's identifier, transparent around.
class ProfilePicture {
public:
    static constexpr int kSize = 64; // pixels, square

    static std::unique_ptr<Texture> Make(std::string_view displayName, std::string_view playerId);
    // First letters of the first two words, upper case ASCII; "?" when the
    // name has no letter or digit to show.
    static std::string Initials(std::string_view displayName);
};

} // namespace Engine

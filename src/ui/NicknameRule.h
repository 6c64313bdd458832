#pragma once

#include <string_view>

namespace Quorv::Zindar::Windows {

// What the nickname windows accept, as the command line does: anything but
// a name that shows nothing.
class NicknameRule {
public:
    static constexpr const char *RefusedTitle = "Nickname";
    static constexpr const char *RefusedMessage = "A nickname cannot be empty or only spaces.";

    // True when the name shows nothing: empty, or only white space (Unicode
    // spaces included) and control characters. Bytes that are not UTF-8 count
    // as shown, since they draw as a replacement glyph.
    static bool IsBlank(std::string_view nickname);
};

} // namespace Quorv::Zindar::Windows

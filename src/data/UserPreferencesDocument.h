#pragma once

#include "data/DocumentFile.h"
#include "data/UserPreferences.h"

#include <string>

namespace Quorv::Zindar::Game {

// The preferences document: one compact JSON object, members in the order
// MusicVolume and EffectsVolume (32-bit floats, 1 written 1.0),
// PostProcessEnabled (true or false), QualityLevel (integer).
//
// Reading fills all four fields. A missing member takes its default quietly
// (1, 1, true, 2). A member that cannot be used takes its default with one log
// line (see DocumentFile): a volume that is not a number, or NaN; a switch that
// is not true or false; a level that is not a whole number or beyond 32 bits.
// Numbers out of their range are brought into it, with a log line: volumes to
// 0 … 1, the level to 0 … 3.
class UserPreferencesDocument {
public:
    static std::string ToJson(const UserPreferences &preferences);
    static UserPreferences Read(const DocumentFile::Dictionary &data, const DocumentFile::Origin &origin);
};

} // namespace Quorv::Zindar::Game

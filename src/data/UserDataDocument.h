#pragma once

#include "data/DocumentFile.h"
#include "data/UserData.h"

#include <string>
#include <vector>

namespace Quorv::Zindar::Game {

// The save document: one compact JSON object, members in the order Nickname
// (text, or null when there is none), Coins (integer), CarUnlocks (the
// canonical text of each identifier, in list order), TimeSaved (text). The
// same text is the cloud copy's payload.
//
// Reading fills all four fields. A missing member takes its default quietly:
// no nickname, 0 coins, the default cars, the never-saved time. A member that
// cannot be used takes the same default with one log line (see DocumentFile):
// a nickname that is not text; coins that are not a number, not a whole one,
// or outside 0 … UserData::MaxCoins; unlocks that are not a list (entries that
// are not identifiers are left out, the rest kept); a time that is not text
// the clock reads.
//
// Given a list, Read puts each member's problem there ("\"Coins\" is -5,
// outside 0 to 999999999") instead of logging it, for a caller that judges
// the document as a whole (a cloud copy).
class UserDataDocument {
public:
    static std::string ToJson(const UserData &data);
    static UserData Read(const DocumentFile::Dictionary &data, const UserData::CarList &defaultCars,
                         const DocumentFile::Origin &origin, std::vector<std::string> *problems = nullptr);
    // The members the game always writes that the document lacks, in document order.
    static std::vector<const char *> MissingMembers(const DocumentFile::Dictionary &data);
};

} // namespace Quorv::Zindar::Game

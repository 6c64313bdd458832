#pragma once

#include "app/HeadlessSession.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace Zindar::App {

// The standings of one match as a text table for a terminal. Columns are
// aligned by displayed width, so wide and combining characters keep them
// straight; names are cleaned of control characters and cut with "…" to
// their column. The user's row (participant 0) is marked with '>'.
class StandingsTable {
public:
    static constexpr int kNicknameColumns = 16;
    static constexpr int kCarColumns = 10;
    static constexpr int kUserId = 0;

    // Writes the header line, then one line per row in the given order.
    void Write(const std::vector<HeadlessSession::Row> &rows, std::ostream &out);

private:
    std::string _line; // reused for every line
};

} // namespace Zindar::App

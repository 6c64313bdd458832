/*
 * Builds each line of the table in the shared _line, padding the names by displayed width and the
 * figures through fmt, then sends it to the stream. The header and the rows spell out their widths
 * in separate format strings, so a changed column has to be changed in both.
 */
#include "app/StandingsTable.h"

#include "app/DisplayWidth.h"

#include <fmt/format.h>

#include <iterator>
#include <ostream>

namespace Zindar::App {

void StandingsTable::Write(const std::vector<HeadlessSession::Row> &rows, std::ostream &out) {
    _line.clear();
    _line += "  ";
    fmt::format_to(std::back_inserter(_line), "{:>4}  ", "Rank");
    DisplayWidth::AppendPadded("Nickname", kNicknameColumns, _line);
    _line += ' ';
    DisplayWidth::AppendPadded("Car", kCarColumns, _line);
    fmt::format_to(std::back_inserter(_line), " {:>5} {:>6} {:>9} {:>6}\n", "Kills", "Deaths", "Damage", "Coins");
    out << _line;
    for (const HeadlessSession::Row &row : rows) {
        _line.clear();
        // Both markers take two columns, the same as the blanks that open the header.
        _line += row.id == kUserId ? "> " : "  ";
        fmt::format_to(std::back_inserter(_line), "{:>4}  ", row.rank);
        DisplayWidth::AppendPadded(row.nickname, kNicknameColumns, _line);
        _line += ' ';
        DisplayWidth::AppendPadded(row.car, kCarColumns, _line);
        // fixed decimals: the same seed prints the same bytes
        fmt::format_to(std::back_inserter(_line), " {:>5} {:>6} {:>9.1f} {:>6}\n", row.kills, row.deaths,
                       static_cast<double>(row.damageDealt), row.coinsEarned);
        out << _line;
    }
}

} // namespace Zindar::App

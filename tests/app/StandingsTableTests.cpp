/*
 * Checks that the standings table keeps its columns in line on a terminal when nicknames are wide,
 * long, malformed or full of control characters. Rows built by MakeRow are written to a string,
 * split into lines and measured in screen columns, since bytes and columns differ for such names.
 */
#include "app/DisplayWidth.h"
#include "app/StandingsTable.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using Zindar::App::DisplayWidth;
using Zindar::App::HeadlessSession;
using Zindar::App::StandingsTable;

namespace {

std::vector<std::string> Lines(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // Splits at line feeds only, so a carriage return that slipped through stays in the line for
    // the check below.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

HeadlessSession::Row MakeRow(int rank, int id, const char *nickname, const char *car) {
    HeadlessSession::Row row;
    row.rank = rank;
    row.id = id;
    row.nickname = nickname;
    row.car = car;
    // The same figure in each row lets the test find the kills column by searching for it.
    row.kills = 7;
    row.damageDealt = 120.25f;
    row.coinsEarned = 40;
    return row;
}

} // namespace

TEST(StandingsTable, ColumnsStayAlignedWhateverTheNames) {
    // The names cover double-width characters, a combining mark, excess length, control
    // characters, invalid UTF-8 and emoji. The user, id 0, is the second row, so it lands in
    // lines[2] after the header.
    const std::vector<HeadlessSession::Row> rows = {
        MakeRow(1, 4, "漢字のなまえ", "Jeep"),
        MakeRow(2, 0, "Zoe\xCC\x88 the user", "Sedan"),
        MakeRow(3, 2, "a very long nickname indeed", "Bus"),
        MakeRow(4, 3, "evil\x1B[2J\nname\r", "Tuktuk"),
        MakeRow(5, 5, "bad\xFF\xFE", "a car name far too long"),
        MakeRow(6, 1, "🚗🚗🚗🚗🚗🚗🚗🚗🚗", "Angkot"),
    };
    std::ostringstream out;
    StandingsTable().Write(rows, out);
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), rows.size() + 1) << "a name with a newline still takes one line";

    // the kills column starts at the same screen column on every line
    const int headerWidth = DisplayWidth::Of(lines[0]);
    // Adding 5, the length of the title, measures to its right edge. The rows add 5 for four
    // spaces and the digit, so the number must end under the last letter.
    const int killsColumn = DisplayWidth::Of(lines[0].substr(0, lines[0].find("Kills") + 5));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string &line = lines[i];
        EXPECT_EQ(DisplayWidth::Of(line), headerWidth) << line;
        const std::size_t kills = line.find("    7 ");
        ASSERT_NE(kills, std::string::npos) << line;
        EXPECT_EQ(DisplayWidth::Of(line.substr(0, kills + 5)), killsColumn) << line;
        EXPECT_EQ(line.find('\x1B'), std::string::npos) << "no escape reaches the terminal: " << line;
        EXPECT_EQ(line.find('\r'), std::string::npos) << line;
    }
    EXPECT_EQ(lines[2].rfind("> ", 0), 0u) << "the user's row is marked";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i != 2) {
            EXPECT_EQ(lines[i].rfind("  ", 0), 0u) << "only the user's row is marked: " << lines[i];
        }
    }
    // The first 15 characters are kept and an ellipsis stands for the rest.
    EXPECT_NE(lines[3].find("a very long nic…"), std::string::npos) << lines[3];
    // Each of the two bad bytes, FF and FE, gets a replacement character of its own, hence the
    // three-byte sequence twice.
    EXPECT_NE(lines[5].find("bad\xEF\xBF\xBD\xEF\xBF\xBD"), std::string::npos) << "invalid bytes shown as U+FFFD";
}

/*
 * Checks the SVG page drawn from a tournament report and the way it is put on disk. Both tests use
 * the hand-made report, so the expected figures can be worked out from its four matches. Svg gives
 * the text, Write must store exactly that text, and CheckTarget must give the reason for refusing
 * a path that Write refuses too.
 */
#include "app/ReportChart.h"
#include "app/TournamentFixture.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

using Zindar::App::ReportChart;
namespace fs = std::filesystem;

namespace {

std::size_t Count(const std::string &text, const std::string &part) {
    std::size_t count = 0;
    // The search resumes one character after each hit, so overlapping hits would count too; the
    // tags counted here cannot overlap.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

std::string Read(const fs::path &path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(ReportChart, ThePageShowsTheThreeChartsWithTheirValues) {
    const std::string svg = ReportChart::Svg(Zindar::Testing::HandMadeReport());
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    EXPECT_EQ(Count(svg, "<text"), Count(svg, "</text>"));
    // The angle brackets around a label make it match the whole text of an element. Ram made 2 of
    // the 6 kills, 33.3%, and the Angkot won matches 2 and 3 of the 4, 50.0%. The rates run from 0
    // to 3 kills a minute, so six bins are 0.5 wide.
    for (const char *shown : {
             "Kills by damage source",
             "Wins by car type",
             "Kills per minute, match by match", // titles
             ">damage source<",
             ">matches won<",
             ">kills per minute in a match<", // axes
             ">2 (33.3%)<",                   // ram kills
             ">machine gun<",
             ">hazards<", // sources
             ">2 (50.0%)<",
             ">TukTuk<", // the Angkot's wins, every type
             ">0.5<",
             ">3.0<", // histogram edges
             "4 matches of 3 participants, 60.0 s each, seed 77",
         })
        EXPECT_NE(svg.find(shown), std::string::npos) << shown;
    // The six car types include those nobody drove, so a type without wins must still get its bar.
    EXPECT_EQ(Count(svg, "<rect"), 1u + 5u + 6u + 6u) << "background, sources, car types, bins";
}

TEST(ReportChart, TheFileIsReplacedWholeAndUnusablePathsAreRefused) {
    Zindar::Testing::ScratchFolder scratch;
    const fs::path chart = scratch.path / "chart.svg";
    std::ofstream(chart) << "an older chart";
    std::string error;
    ASSERT_TRUE(ReportChart::Write(Zindar::Testing::HandMadeReport(), chart.string(), error)) << error;
    EXPECT_EQ(Read(chart), ReportChart::Svg(Zindar::Testing::HandMadeReport()));
    std::size_t files = 0;
    for (const auto &entry : fs::directory_iterator(scratch.path)) files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1u) << "no temporary file is left behind";
    // A temporary file created for its owner alone would keep those narrow permissions when
    // renamed over the chart.
    EXPECT_NE(fs::status(chart).permissions() & fs::perms::others_read, fs::perms::none)
        << "readable like any file the user makes";

    fs::create_directories(scratch.path / "folder.svg");
    const struct {
        fs::path path;
        const char *reason;
    } refused[] = {
        {scratch.path / "missing" / "chart.svg", "does not exist"},
        {scratch.path / "folder.svg", "is a folder"},
        {"", "the file name is empty"},
    };
    for (const auto &c : refused) {
        // Cleared so that a reason left by the previous case cannot satisfy the search.
        error.clear();
        EXPECT_FALSE(ReportChart::CheckTarget(c.path.string(), error)) << c.path;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.path << ": " << error;
        EXPECT_FALSE(ReportChart::Write(Zindar::Testing::HandMadeReport(), c.path.string(), error)) << c.path;
    }
    // A bare file name has no parent folder in its path, and that must not be taken for a missing
    // one.
    EXPECT_TRUE(ReportChart::CheckTarget("chart-in-the-working-folder.svg", error)) << error;
}

/*
 * Checks how a difficulty and hints choice travels through a small JSON file: Save writes it into
 * a folder, and Load reads it back or falls back to defaults. The tests work in scratch folders,
 * so files left by one cannot change what another loads. The log counts as part of the result: a
 * missing file must leave it empty, while a damaged file or a failed write must be reported there.
 */
#include "app/PlaySettings.h"
#include "content/ContentTestFiles.h"
#include "engine/files/WholeFile.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using Zindar::App::PlaySettings;
using Level = Zindar::Content::DifficultyTuning::Level;

namespace {

// The stream is a temporary, closed at the end of the statement, so a Load that follows finds the
// bytes in the file.
void WriteFile(const std::filesystem::path &path, const std::string &bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const std::filesystem::path &path) {
    std::string bytes, reason;
    Engine::WholeFile::Read(path.string(), bytes, reason);
    return bytes;
}

} // namespace

TEST(PlaySettings, AChoiceReadsBackAsItWasWrittenAndTheFileHoldsOnlyItsOwnMembers) {
    const Zindar::Testing::ScratchFolder folder;
    // All three go into one folder, so the second and third Save must replace an existing file.
    // The last entry is the one left for the exact text compared below.
    for (const PlaySettings &written :
         {PlaySettings{Level::Hard, true}, PlaySettings{Level::Easy, false}, PlaySettings{Level::Normal, true}}) {
        ASSERT_TRUE(written.Save(folder.path.string()));
        EXPECT_EQ(PlaySettings::Load(folder.path.string()), written) << written.ToJson();
    }
    EXPECT_EQ(ReadFile(folder.path / PlaySettings::kFileName), R"({"difficulty":"normal","hintsDone":true})");
    // the two save documents are not this file's business
    EXPECT_FALSE(std::filesystem::exists(folder.path / "savedata.sav"));
    EXPECT_FALSE(std::filesystem::exists(folder.path / "preferences.sav"));
}

TEST(PlaySettings, WithoutTheFileANewPlayerGetsEasyBotsAndHintsAndAReturningOneTheBotsAsTheyWere) {
    const Zindar::Testing::ScratchFolder folder;
    const Zindar::Testing::CapturedLog log;
    EXPECT_EQ(PlaySettings::Load(folder.path.string()), (PlaySettings{Level::Easy, false}));
    // A save document without a settings file marks a returning player. It stays in the folder, so
    // the new player's case has to come first.
    WriteFile(folder.path / "savedata.sav", R"({"nickname":"Ada"})");
    EXPECT_EQ(PlaySettings::Load(folder.path.string()), (PlaySettings{Level::Normal, true}));
    EXPECT_EQ(log.Text(), "") << "a missing file is no fault";
}

TEST(PlaySettings, ADamagedFileOrMemberTakesTheDefaultWithOneLogLine) {
    const struct {
        const char *meaning;
        const char *bytes;
        PlaySettings expected; // a new player's folder: easy and hints by default
        const char *logged;
    } cases[] = {
        {"cut short", R"({"difficulty":"ha)", {Level::Easy, false}, "is not a JSON object"},
        {"not an object", R"(["hard"])", {Level::Easy, false}, "is not a JSON object"},
        {"empty", "", {Level::Easy, false}, "is not a JSON object"},
        {"an unknown level; the hints still read",
         R"({"difficulty":"expert","hintsDone":true})",
         {Level::Easy, true},
         "\"difficulty\" is \"expert\", not one of easy, normal, hard; using easy"},
        {"a level of the wrong type",
         R"({"difficulty":2,"hintsDone":false})",
         {Level::Easy, false},
         "\"difficulty\" is 2"},
        {"hints of the wrong type; the level still reads",
         R"({"difficulty":"hard","hintsDone":"yes"})",
         {Level::Hard, false},
         "\"hintsDone\" is \"yes\", not true or false; using false"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.meaning);
        const Zindar::Testing::ScratchFolder folder;
        const Zindar::Testing::CapturedLog log;
        WriteFile(folder.path / PlaySettings::kFileName, c.bytes);
        EXPECT_EQ(PlaySettings::Load(folder.path.string()), c.expected);
        EXPECT_NE(log.Text().find(c.logged), std::string::npos) << log.Text();
        // The first line break must also be the last character; with two lines it would be found
        // earlier. An empty log would pass here, both sides being npos, but the search above
        // already fails on it.
        EXPECT_EQ(log.Text().find('\n'), log.Text().size() - 1) << "one line: " << log.Text();
    }
}

TEST(PlaySettings, AFileThatCannotBeWrittenIsLoggedAndTheOldOneStays) {
    const Zindar::Testing::ScratchFolder folder;
    ASSERT_TRUE((PlaySettings{Level::Hard, false}).Save(folder.path.string()));
    const Zindar::Testing::CapturedLog log;
    // The failure is set for one Save and cleared right after it, so that it does not reach later
    // writes.
    Engine::WholeFile::FailWritesAtForTesting(Engine::WholeFile::Step::Rename);
    EXPECT_FALSE((PlaySettings{Level::Easy, true}).Save(folder.path.string()));
    Engine::WholeFile::FailWritesAtForTesting(std::nullopt);
    EXPECT_NE(log.Text().find("cannot be written"), std::string::npos) << log.Text();
    // Hard is not the default for a new or a returning player, so it can only come from the first
    // Save.
    EXPECT_EQ(PlaySettings::Load(folder.path.string()), (PlaySettings{Level::Hard, false}));
}

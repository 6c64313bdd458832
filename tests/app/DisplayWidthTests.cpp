/*
 * Checks how text is measured in terminal columns, cleaned of control characters, and cut or
 * padded to a fixed width. One table pairs each text with its width as given and its form after
 * cutting to 16 columns, and the first test runs its rows through Of, AppendCut and AppendPadded
 * in turn. The second test has its own small table for IsBlank, which separates text with nothing
 * to see from text that still shows a mark or a replacement character.
 */
#include "app/DisplayWidth.h"

#include <gtest/gtest.h>

#include <string>

using Zindar::App::DisplayWidth;

namespace {

struct FitCase {
    const char *text;
    int width;          // columns of the text as given
    const char *fitted; // cut to 16 columns and cleaned, before padding
    const char *meaning;
};

// The nickname column is 16 wide.
const FitCase kFitCases[] = {
    {"Player", 6, "Player", "ASCII"},
    {"Zoë Ångström", 12, "Zoë Ångström", "accented letters are one column"},
    {"Zoe\xCC\x88", 3, "Zoe\xCC\x88", "a combining diaeresis takes none"},
    {"漢字", 4, "漢字", "CJK ideographs are two"},
    {"ＦＵＬＬ", 8, "ＦＵＬＬ", "fullwidth Latin is two"},
    {"🚗🔥", 4, "🚗🔥", "emoji are two"},
    {"0123456789abcdef", 16, "0123456789abcdef", "exactly 16 is kept whole"},
    {"0123456789abcdefg", 17, "0123456789abcde…", "17 is cut to 15 and an ellipsis"},
    {"漢字漢字漢字漢字漢", 18, "漢字漢字漢字漢…", "a wide letter that would cross the edge goes too"},
    {"abcdefghijklmno\xCC\x81xyz", 18, "abcdefghijklmno\xCC\x81…", "a mark stays with the last kept letter"},
    {"a\nb\tc\x1B[31md\x7F"
     "e",
     13, "a b c [31md e", "newline, tab, ESC and DEL become spaces"},
    {"x\xC2\x9B"
     "2Jy",
     5, "x 2Jy", "a C1 control (CSI) becomes a space"},
    {"a\xE2\x80\xAE"
     "bc",
     3, "abc", "a bidirectional override is dropped"},
    {"a\xFF"
     "b",
     3,
     "a\xEF\xBF\xBD"
     "b",
     "a stray byte becomes U+FFFD"},
    {"a\xE2\x82"
     "b",
     3,
     "a\xEF\xBF\xBD"
     "b",
     "a cut sequence is one U+FFFD and keeps the next letter"},
    {"\xC0\xAF\xED\xA0\x80", 5, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD",
     "overlong and surrogate encodings are refused"},
    {"", 0, "", "empty"},
};

} // namespace

TEST(DisplayWidth, MeasuresCleansAndCutsToTheColumn) {
    for (const FitCase &c : kFitCases) {
        EXPECT_EQ(DisplayWidth::Of(c.text), c.width) << c.meaning;
        std::string cut;
        DisplayWidth::AppendCut(c.text, 16, cut);
        EXPECT_EQ(cut, c.fitted) << c.meaning;
        // The cut text may come out narrower than the column, because a two-column letter is
        // dropped whole. Nine ideographs are 18 columns: seven are kept for 14, the ellipsis adds
        // one, and the result is 15.
        EXPECT_LE(DisplayWidth::Of(cut), 16) << c.meaning;

        // The string already holds a bar, so this also proves that padding appends to what is
        // there. The bar's one column and the 16 padded ones give 17.
        std::string padded = "|";
        DisplayWidth::AppendPadded(c.text, 16, padded);
        EXPECT_EQ(DisplayWidth::Of(padded), 17) << "padded to the column: " << c.meaning;
        EXPECT_EQ(padded.find_first_of("\n\t\x1B\x7F"), std::string::npos) << c.meaning;
    }
}

TEST(DisplayWidth, BlankMeansNothingVisible) {
    const struct {
        const char *text;
        bool blank;
    } cases[] = {
        {"", true},
        {"   ", true},
        {" \t\n\r", true},
        {"\xE3\x80\x80\xC2\xA0", true},     // ideographic and no-break spaces
        {"\xE2\x80\x8B\xE2\x80\xAE", true}, // a zero-width space and an override
        {" a ", false},
        {"\xFF", false},     // shown as U+FFFD
        {"\xCC\x81", false}, // a lone combining mark still shows
    };
    for (const auto &c : cases) EXPECT_EQ(DisplayWidth::IsBlank(c.text), c.blank) << '"' << c.text << '"';
}

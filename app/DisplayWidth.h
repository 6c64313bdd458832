#pragma once

#include <string>
#include <string_view>

namespace Zindar::App {

// Measures and fits UTF-8 text for a terminal column. East Asian wide and
// fullwidth characters take two columns, combining marks and other
// zero-width characters none. Text is cleaned on the way: control characters
// (C0 including newline and tab, DEL, C1) and line separators become a space,
// bidirectional overrides are dropped and bytes that are not UTF-8 become
// U+FFFD, so a name can neither move the cursor nor start an escape sequence.
// The Append functions add to `out` so a caller can reuse one buffer.
class DisplayWidth {
public:
    // Columns the cleaned text takes.
    static int Of(std::string_view text);

    // Appends the cleaned text.
    static void AppendClean(std::string_view text, std::string &out);

    // Appends the cleaned text, cut with "…" when it is wider than `columns`
    // so the result takes at most `columns` (columns >= 1).
    static void AppendCut(std::string_view text, int columns, std::string &out);

    // AppendCut, then spaces up to exactly `columns`.
    static void AppendPadded(std::string_view text, int columns, std::string &out);

    // True when the text shows nothing: empty, or only white space and
    // control characters.
    static bool IsBlank(std::string_view text);

    // Columns of one code point once cleaned: 0, 1 or 2.
    static int OfCodePoint(char32_t c);
};

} // namespace Zindar::App

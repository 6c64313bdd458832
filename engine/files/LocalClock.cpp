/*
 * Turns local wall-clock times into text and back, driven by strftime-like patterns. Tokenise
 * breaks a pattern into fields and literals, and Format and ParseWith both walk that token list,
 * which keeps writing and reading in step. PatternOfLocale takes a locale's formats only when
 * IsUsable has written and read back sample times with them; otherwise it answers the invariant
 * pattern. The two test overrides are process-wide statics, to be set before other threads use the
 * clock.
 */
#include "engine/files/LocalClock.h"

#include <fmt/format.h>

#include <cstdlib>
#include <ctime>
#include <langinfo.h>
#include <locale.h>
#include <vector>

namespace Engine {

namespace {

using DateTime = LocalClock::DateTime;
using Pattern = LocalClock::Pattern;

enum class Field { Literal, Day, Month, Year, ShortYear, Hour, Hour12, Minute, Second, AmPm };

struct Token {
    Field field = Field::Literal;
    char pad = '0'; // '0', ' ' or 0 for none
    char literal = 0;
};

// Rewrites compound directives into their parts so that Tokenise need only know single fields: %D
// gives %m/%d/%y. Other pairs are copied two characters at a time, so in %%D the D stays a plain
// letter. A lone % at the end is copied too and left for Tokenise to refuse.
std::string ExpandShorthands(std::string_view pattern) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%' || i + 1 >= pattern.size()) {
            out.push_back(pattern[i]);
            continue;
        }
        switch (pattern[i + 1]) {
        case 'D':
            out += "%m/%d/%y";
            break;
        case 'F':
            out += "%Y-%m-%d";
            break;
        case 'T':
            out += "%H:%M:%S";
            break;
        case 'R':
            out += "%H:%M";
            break;
        case 'r':
            out += "%I:%M:%S %p";
            break;
        default:
            out.append(pattern.substr(i, 2));
            break;
        }
        ++i;
    }
    return out;
}

// False for a directive the clock neither writes nor reads (%b, %a, %E…, %O…).
bool Tokenise(std::string_view pattern, std::vector<Token> &tokens) {
    const std::string expanded = ExpandShorthands(pattern);
    tokens.clear();
    for (std::size_t i = 0; i < expanded.size(); ++i) {
        const char c = expanded[i];
        if (c != '%') {
            tokens.push_back({Field::Literal, 0, c});
            continue;
        }
        if (++i >= expanded.size()) return false;
        Token token;
        char flag = 0;
        if (expanded[i] == '-' || expanded[i] == '_' || expanded[i] == '0') {
            flag = expanded[i];
            if (++i >= expanded.size()) return false;
        }
        switch (expanded[i]) {
        case '%':
            token = {Field::Literal, 0, '%'};
            break;
        case 'd':
            token.field = Field::Day;
            break;
        case 'e':
            token = {Field::Day, ' ', 0};
            break;
        case 'm':
            token.field = Field::Month;
            break;
        case 'Y':
            token.field = Field::Year;
            break;
        case 'y':
            token.field = Field::ShortYear;
            break;
        case 'H':
            token.field = Field::Hour;
            break;
        case 'k':
            token = {Field::Hour, ' ', 0};
            break;
        case 'I':
            token.field = Field::Hour12;
            break;
        case 'l':
            token = {Field::Hour12, ' ', 0};
            break;
        case 'M':
            token.field = Field::Minute;
            break;
        case 'S':
            token.field = Field::Second;
            break;
        case 'p':
            token.field = Field::AmPm;
            break;
        default:
            return false;
        }
        // An explicit flag wins over the directive's own padding: for day 5, %-d writes 5, and %0e
        // writes 05 although %e alone pads with a space.
        if (flag == '-')
            token.pad = 0;
        else if (flag == '_')
            token.pad = ' ';
        else if (flag == '0')
            token.pad = '0';
        tokens.push_back(token);
    }
    return true;
}

// Both the width Format pads to and the most digits ParseWith takes for the field. The reading
// limit is what splits patterns without separators: 20240314 under %Y%m%d comes apart as 2024, 03
// and 14.
int Width(Field field) { return field == Field::Year ? 4 : 2; }

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // An empty prefix is no match; otherwise an empty am text would make ParseWith read every
    // marker as morning.
    if (prefix.empty() || text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (Lower(text[i]) != Lower(prefix[i])) return false;
    return true;
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysIn(int month, int year) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

bool IsValid(const DateTime &t) {
    return t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
           t.day <= DaysIn(t.month, t.year) && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 &&
           t.second >= 0 && t.second <= 59;
}

// Reads 1 … maxDigits digits.
bool ReadNumber(std::string_view &text, int maxDigits, int &value) {
    int digits = 0;
    value = 0;
    // Digits beyond the limit stay in the text for the next token. The largest limit asked for is
    // nine, in ParseIso, so the value fits a 32-bit int.
    while (digits < maxDigits && !text.empty() && text.front() >= '0' && text.front() <= '9') {
        value = value * 10 + (text.front() - '0');
        text.remove_prefix(1);
        ++digits;
    }
    return digits > 0;
}

void SkipSpace(std::string_view &text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
}

// Matches the text against date, one space and time, eating it from the front token by token.
// Results gather in a local value and reach `out` only after the whole text is used up and IsValid
// agrees, so a failed attempt leaves the caller's time alone.
bool ParseWith(std::string_view text, const Pattern &pattern, DateTime &out) {
    std::vector<Token> tokens;
    std::string joined = pattern.date + " " + pattern.time;
    if (!Tokenise(joined, tokens)) return false;
    DateTime t;
    bool twelveHour = false;
    int pm = -1; // -1 none read, 0 am, 1 pm
    bool shortYear = false;
    for (const Token &token : tokens) {
        if (token.field == Field::Literal) {
            if (IsSpace(token.literal)) {
                // A blank in the pattern stands for any amount of white space, even none: 5:09PM
                // reads where the pattern writes 5:09 PM.
                SkipSpace(text);
                continue;
            }
            if (text.empty() || Lower(text.front()) != Lower(token.literal)) return false;
            text.remove_prefix(1);
            continue;
        }
        if (token.field == Field::AmPm) {
            if (StartsWithIgnoringCase(text, pattern.am)) {
                text.remove_prefix(pattern.am.size());
                pm = 0;
            } else if (StartsWithIgnoringCase(text, pattern.pm)) {
                text.remove_prefix(pattern.pm.size());
                pm = 1;
            } else {
                return false;
            }
            continue;
        }
        SkipSpace(text);
        int value = 0;
        if (!ReadNumber(text, Width(token.field), value)) return false;
        switch (token.field) {
        case Field::Day:
            t.day = value;
            break;
        case Field::Month:
            t.month = value;
            break;
        case Field::Year:
            t.year = value;
            break;
        case Field::ShortYear:
            t.year = value;
            shortYear = true;
            break;
        case Field::Hour:
            t.hour = value;
            break;
        case Field::Hour12:
            t.hour = value;
            twelveHour = true;
            break;
        case Field::Minute:
            t.minute = value;
            break;
        case Field::Second:
            t.second = value;
            break;
        default:
            break;
        }
    }
    SkipSpace(text);
    if (!text.empty()) return false;
    if (shortYear) t.year += t.year <= 49 ? 2000 : 1900; // two-digit years fall in 1950 … 2049
    // The marker may stand before or after the hour in the pattern, so the conversion waits until
    // all tokens are read. An hour without a marker could mean two times and is refused.
    if (twelveHour) {
        if (pm < 0 || t.hour < 1 || t.hour > 12) return false;
        // The remainder turns 12 into 0 first: 12 am gives 0, 12 pm gives 12 and 5 pm gives 17.
        t.hour = t.hour % 12 + (pm == 1 ? 12 : 0);
    }
    if (!IsValid(t)) return false;
    out = t;
    return true;
}

bool ParseIso(std::string_view text, DateTime &out) {
    SkipSpace(text);
    DateTime t;
    // Demands exactly that many digits, measured by how much text ReadNumber consumed, so
    // 2024-3-14 is refused here though ParseWith takes short fields.
    auto fixed = [&text](int digits, int &value) {
        std::string_view before = text;
        if (!ReadNumber(text, digits, value) || before.size() - text.size() != static_cast<std::size_t>(digits))
            return false;
        return true;
    };
    auto expect = [&text](char c) {
        if (text.empty() || text.front() != c) return false;
        text.remove_prefix(1);
        return true;
    };
    if (!fixed(4, t.year) || !expect('-') || !fixed(2, t.month) || !expect('-') || !fixed(2, t.day)) return false;
    if (!text.empty() && (text.front() == 'T' || text.front() == 't' || text.front() == ' ')) {
        text.remove_prefix(1);
        if (!fixed(2, t.hour) || !expect(':') || !fixed(2, t.minute)) return false;
        if (expect(':')) {
            if (!fixed(2, t.second)) return false;
            if (expect('.') || expect(',')) {
                int ignored = 0;
                // At least one fraction digit must follow the mark. Up to nine are read as a
                // number and dropped; the loop below drops the rest without building a number that
                // could overflow.
                if (!ReadNumber(text, 9, ignored)) return false;
                while (!text.empty() && text.front() >= '0' && text.front() <= '9') text.remove_prefix(1);
            }
        }
        // a zone is read but not applied: the document holds local wall-clock time
        const bool utc = expect('Z') || expect('z');
        if (!utc && (expect('+') || expect('-'))) {
            int hours = 0, minutes = 0;
            if (!fixed(2, hours)) return false;
            const bool colon = expect(':');
            // Offsets read as +02, +0200 or +02:00: the minutes may be missing only when neither a
            // colon nor more text follows the hours.
            if ((colon || !text.empty()) && !fixed(2, minutes)) return false;
            if (hours > 23 || minutes > 59) return false;
        }
    }
    SkipSpace(text);
    if (!text.empty() || !IsValid(t)) return false;
    out = t;
    return true;
}

std::function<DateTime()> &NowOverride() {
    static std::function<DateTime()> now;
    return now;
}

std::optional<Pattern> &PatternOverride() {
    static std::optional<Pattern> pattern;
    return pattern;
}

// The first variable that is set and not empty wins, in the order POSIX gives for the time
// category; the process's own setlocale state plays no part.
std::string LocaleNameFromEnvironment() {
    for (const char *name : {"LC_ALL", "LC_TIME", "LANG"})
        if (const char *value = std::getenv(name); value && *value) return value;
    return {};
}

} // namespace

DateTime LocalClock::Now() {
    if (const auto &now = NowOverride()) return now();
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm counts years from 1900 and months from 0. A leap second can show as 60, which IsValid
    // would refuse on reading, so it is held at 59.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec > 59 ? 59 : local.tm_sec};
}

void LocalClock::SetNowForTesting(std::function<DateTime()> now) { NowOverride() = std::move(now); }

const Pattern &LocalClock::DevicePattern() {
    // This reference points into the override itself, so it stays good only until the pin is
    // changed.
    if (const auto &pinned = PatternOverride()) return *pinned;
    // The environment is read once, on the first call that finds no pinned pattern, and the result
    // is kept for the life of the process.
    static const Pattern device = PatternOfLocale(LocaleNameFromEnvironment());
    return device;
}

void LocalClock::SetDevicePatternForTesting(std::optional<Pattern> pattern) { PatternOverride() = std::move(pattern); }

Pattern LocalClock::PatternOfLocale(const std::string &name) {
    if (name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.")) return Invariant();
    // newlocale builds a separate locale object and leaves the process's own locale alone; it
    // returns null when the named locale is not installed.
    locale_t locale = newlocale(LC_TIME_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return Invariant();
    Pattern pattern;
    // The langinfo strings belong to the locale object, so they are copied into the pattern before
    // freelocale.
    pattern.date = nl_langinfo_l(D_FMT, locale);
    pattern.time = nl_langinfo_l(T_FMT, locale);
    pattern.am = nl_langinfo_l(AM_STR, locale);
    pattern.pm = nl_langinfo_l(PM_STR, locale);
    freelocale(locale);
    return IsUsable(pattern) ? pattern : Invariant();
}

bool LocalClock::IsUsable(const Pattern &pattern) {
    std::vector<Token> tokens;
    if (!Tokenise(pattern.date + " " + pattern.time, tokens)) return false;
    bool day = false, month = false, year = false, hour = false, minute = false, second = false, amPm = false,
         twelve = false;
    for (const Token &token : tokens) {
        switch (token.field) {
        case Field::Day:
            day = true;
            break;
        case Field::Month:
            month = true;
            break;
        case Field::Year:
        case Field::ShortYear:
            year = true;
            break;
        case Field::Hour:
            hour = true;
            break;
        case Field::Hour12:
            twelve = true;
            break;
        case Field::Minute:
            minute = true;
            break;
        case Field::Second:
            second = true;
            break;
        case Field::AmPm:
            amPm = true;
            break;
        default:
            break;
        }
    }
    if (twelve && (!amPm || pattern.am.empty() || pattern.pm.empty())) return false;
    if (!(day && month && year && (hour || twelve) && minute && second)) return false;
    // the fields must also come apart again: an afternoon and a morning time
    for (const DateTime sample : {DateTime{2024, 3, 14, 17, 5, 9}, DateTime{2031, 11, 28, 0, 59, 30}}) {
        DateTime back;
        // Under a 12-hour pattern the samples become 5 with the pm text and 12 with the am text,
        // so both directions of the conversion are tried. Format is given the pattern explicitly:
        // its default argument would call DevicePattern, which may itself be waiting for this
        // check.
        if (!ParseWith(Format(sample, pattern), pattern, back) || back != sample) return false;
    }
    return true;
}

std::string LocalClock::Format(const DateTime &time, const Pattern &pattern) {
    std::vector<Token> tokens;
    const std::string joined = pattern.date + " " + pattern.time;
    if (!Tokenise(joined, tokens)) return joined; // callers pass usable patterns; this keeps a bad one visible
    std::string out;
    for (const Token &token : tokens) {
        int value = 0;
        switch (token.field) {
        case Field::Literal:
            out.push_back(token.literal);
            continue;
        case Field::AmPm:
            out += time.hour < 12 ? pattern.am : pattern.pm;
            continue;
        case Field::Day:
            value = time.day;
            break;
        case Field::Month:
            value = time.month;
            break;
        case Field::Year:
            value = time.year;
            break;
        case Field::ShortYear:
            // Drops the century, so only years 1950 to 2049 read back the same: 2024 writes 24,
            // but 2050 writes 50 and reads as 1950.
            value = time.year % 100;
            break;
        case Field::Hour:
            value = time.hour;
            break;
        case Field::Hour12:
            // Hours 0 and 12 both show as 12, and 13 shows as 1; only the marker tells them apart.
            value = time.hour % 12 == 0 ? 12 : time.hour % 12;
            break;
        case Field::Minute:
            value = time.minute;
            break;
        case Field::Second:
            value = time.second;
            break;
        }
        const int width = Width(token.field);
        if (token.pad == 0)
            out += fmt::format("{}", value);
        else if (token.pad == ' ')
            out += fmt::format("{:>{}}", value, width);
        else
            out += fmt::format("{:0{}}", value, width);
    }
    return out;
}

// The order decides texts that fit two patterns: 03/04/2024 is 3 April on a day-first device and 4
// March by the invariant pattern. The readers write `time` only on success, so a failed one leaves
// nothing behind for the next.
bool LocalClock::TryParse(std::string_view text, DateTime &time, const Pattern &pattern) {
    // the device's own pattern first: where it and the invariant one both read a text, it is what this device wrote
    return ParseWith(text, pattern, time) || (pattern != Invariant() && ParseWith(text, Invariant(), time)) ||
           ParseIso(text, time);
}

// The text follows DateTime's member defaults; those same defaults give midnight to an ISO date
// without a time.
std::string LocalClock::NeverSaved(const Pattern &pattern) { return Format(DateTime{}, pattern); }

} // namespace Engine

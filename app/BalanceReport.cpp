/*
 * Adds up the match records of a tournament and prints the resulting figures as aligned text
 * tables or as one JSON document. Add folds a record into running totals and per-match lists,
 * Finish sorts those lists and derives the first-kill figures and the histogram, and the two
 * writers read the settled state without changing it. Median, Percentile and Bins work by position
 * in a sorted list, so the writers need Finish to have run after the last Add. Both writers sum
 * kills by source, damage and pickups from the same arrays, which keeps their shares in step.
 */
#include "app/BalanceReport.h"

#include "app/FixedDecimals.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <ostream>
#include <string>

// Sections: gathering, order-free figures, text, JSON.

namespace Zindar::App {

namespace {

using Json = nlohmann::ordered_json;

constexpr int kBarColumns = 40; // of the longest histogram bar in the text

std::string Fixed(double value, int decimals) { return FixedDecimals::Text(value, decimals); }
Json FixedJson(double value, int decimals) { return FixedDecimals::Json(value, decimals); }

// A total of zero gives a share of 0 instead of a division by zero, so a tournament without kills
// or pickups still prints its tables.
double Share(double part, double total) { return total > 0.0 ? part / total : 0.0; }

// The fraction is scaled before it is rounded: 3 of 8 is 0.375, shown as 37.5%.
std::string Percent(double part, double total) { return Fixed(100.0 * Share(part, total), 1) + "%"; }

} // namespace

// --- gathering

void BalanceReport::Add(const MatchRecord &record) {
    // The post-increment makes this true for the first record alone. Later records do not change
    // the player count or the match length, so the header describes the first match.
    if (_matches++ == 0) {
        _players = static_cast<int>(record.participants.size());
        _matchSeconds = record.matchSeconds;
    }
    // Signed, so that it adds to the totals without mixing signed and unsigned.
    const long long kills = static_cast<long long>(record.kills.size());
    _kills += kills;
    _playSeconds += record.playSeconds;
    // Seconds become minutes first: 12 kills in 240 s are 12 / 4 = 3 per minute. A match without
    // play time adds 0 rather than nothing, so the list keeps one entry per match.
    _killsPerMinute.push_back(record.playSeconds > 0.0 ? static_cast<double>(kills) / (record.playSeconds / 60.0)
                                                       : 0.0);
    // The front entry counts as the first kill, so the kill feed has to be in time order. A match
    // without kills adds nothing, and MatchesWithoutKill relies on that when it subtracts this
    // list's size from the match count.
    if (!record.kills.empty()) _firstKills.push_back(record.kills.front().seconds);
    // The source's numeric value is the array index, so it has to lie from 0 to kSources - 1.
    for (const MatchRecord::Kill &kill : record.kills) ++_killsBySource[static_cast<std::size_t>(kill.source)];
    for (std::size_t i = 0; i < _damageBySource.size(); ++i) _damageBySource[i] += record.damage[i];
    for (std::size_t i = 0; i < _pickups.size(); ++i) _pickups[i] += record.pickups[i];
    // One flag for the whole match: two participants without damage still count the match once.
    bool silent = false;
    for (const MatchRecord::Participant &p : record.participants) {
        silent = silent || p.damageDealt <= 0.0;
        // A car outside the known types stays out of the table by type. The damage test above has
        // already seen the participant, so it still counts toward a silent match.
        if (p.car < 0 || p.car >= MatchRecord::kCarTypes) continue;
        CarType &type = _carTypes[static_cast<std::size_t>(p.car)];
        ++type.participants;
        // Only sums are kept here; the writers divide them by the number of participants to get
        // the means.
        type.rankSum += p.rank;
        type.kills += p.kills;
        type.deaths += p.deaths;
        if (p.rank == 1) ++type.wins;
    }
    if (silent) ++_matchesWithSilentParticipant;
    // The front participant is taken as the user, so records must list participant 0 first. Coins
    // and kills get one entry per match that has participants.
    if (!record.participants.empty()) {
        const MatchRecord::Participant &user = record.participants.front();
        _userCoins.push_back(user.coins);
        _userKills.push_back(user.kills);
        if (user.rank <= 3) ++_userTopThree;
    }
}

// --- order-free figures

void BalanceReport::Finish() {
    // Sorting comes first because the calls below pick values by position and take the last one as
    // the largest. It also makes these figures independent of the order the matches came in.
    std::sort(_killsPerMinute.begin(), _killsPerMinute.end());
    std::sort(_firstKills.begin(), _firstKills.end());
    _firstKillMedian = Median(_firstKills);
    _firstKillP90 = Percentile(_firstKills, 0.9);
    _histogram = Bins(_killsPerMinute);
    // No figure is stored for the user's lists. The median and percentile accessors work on them
    // at every call, so they too depend on this sort.
    std::sort(_userCoins.begin(), _userCoins.end());
    std::sort(_userKills.begin(), _userKills.end());
}

// The mean needs no sorted list, and without matches it is 0 instead of 0 / 0.
double BalanceReport::UserKillsMean() const {
    double sum = 0.0;
    for (double kills : _userKills) sum += kills;
    return _userKills.empty() ? 0.0 : sum / static_cast<double>(_userKills.size());
}

// Total kills over total play time, not the mean of the rates by match, so longer matches weigh
// more. With 10 kills in 5 minutes and 4 in 1 minute this gives 14 / 6 = 2.33, where the mean of
// the rates 2 and 4 would be 3.
double BalanceReport::KillsPerMinute() const {
    return _playSeconds > 0.0 ? static_cast<double>(_kills) / PlayMinutes() : 0.0;
}

double BalanceReport::Median(const std::vector<double> &sorted) {
    if (sorted.empty()) return 0.0;
    // Five values give middle 2, the third value. Four values also give 2, and the result is the
    // mean of positions 1 and 2.
    const std::size_t middle = sorted.size() / 2;
    return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2.0;
}

double BalanceReport::Percentile(const std::vector<double> &sorted, double fraction) {
    if (sorted.empty()) return 0.0;
    // nearest rank: the smallest value with at least `fraction` of the values at or below it
    const double rank = std::ceil(fraction * static_cast<double>(sorted.size()));
    // Ranks count from 1 and positions from 0. For 25 values and a fraction of 0.9 the rank is
    // 22.5 rounded up to 23, so position 22. The floor of 1 keeps a fraction of 0 from wrapping
    // the unsigned subtraction, and the min below holds a fraction above 1 at the last value.
    const std::size_t index = static_cast<std::size_t>(std::max(rank, 1.0)) - 1;
    return sorted[std::min(index, sorted.size() - 1)];
}

std::vector<BalanceReport::Bin> BalanceReport::Bins(const std::vector<double> &sorted) {
    if (sorted.empty()) return {};
    // Ascending input has its largest value at the end; the bins run from 0 up to it.
    const double top = sorted.back();
    // a round bin width (1, 2 or 5 times a power of ten) giving at most ten bins up to the top
    double width = 1.0;
    // The logarithm needs a positive value. When the top is 0 the width stays 1 and the count
    // below is raised to one bin from 0 to 1.
    if (top > 0.0) {
        const double raw = top / 10.0;
        // The power of ten at or below the raw width. A top of 3.7 gives raw 0.37 and power 0.1;
        // 0.37 is above 0.2 but not above 0.5, so the width is 0.5 and 3.7 / 0.5 = 7.4 rounds up
        // to 8 bins, ending at 4.
        const double power = std::pow(10.0, std::floor(std::log10(raw)));
        width = raw <= power         ? power
                : raw <= 2.0 * power ? 2.0 * power
                : raw <= 5.0 * power ? 5.0 * power
                                     : 10.0 * power;
    }
    // At least one bin, so that the clamp of the index below has a valid range.
    const int count = std::clamp(static_cast<int>(std::ceil(top / width)), 1, kMostBins);
    std::vector<Bin> bins(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Edges are multiplied out from the bin number rather than added up, so rounding errors do
        // not pile up from bin to bin.
        bins[static_cast<std::size_t>(i)].from = i * width;
        bins[static_cast<std::size_t>(i)].to = (i + 1) * width;
    }
    for (double value : sorted) {
        // A value on the upper edge would land one past the end: a top of 4 with width 0.5 makes 8
        // bins, and 4 / 0.5 gives position 8, which is held at 7.
        const int index = std::clamp(static_cast<int>(std::floor(value / width)), 0, count - 1);
        ++bins[static_cast<std::size_t>(index)].matches;
    }
    return bins;
}

// --- text

void BalanceReport::WriteText(std::ostream &out) const {
    out << fmt::format("Tournament: {} matches of {} participants, {} s each, seed {}\n\n", _matches, _players,
                       Fixed(_matchSeconds, 1), _seed);

    out << fmt::format("Kills per minute: {} ({} kills in {} minutes of play)\n", Fixed(KillsPerMinute(), 3), _kills,
                       Fixed(PlayMinutes(), 2));
    if (!_killsPerMinute.empty())
        out << fmt::format("Per match: lowest {}, median {}, 90th percentile {}, highest {}\n",
                           Fixed(_killsPerMinute.front(), 3), Fixed(Median(_killsPerMinute), 3),
                           Fixed(Percentile(_killsPerMinute, 0.9), 3), Fixed(_killsPerMinute.back(), 3));
    // The fullest bin sets the scale, and its bar is kBarColumns long.
    int most = 0;
    for (const Bin &bin : _histogram) most = std::max(most, bin.matches);
    out << fmt::format("  {:<18}  {:>7}\n", "kills per minute", "matches");
    for (std::size_t i = 0; i < _histogram.size(); ++i) {
        const Bin &bin = _histogram[i];
        // Rounded up so that a bin with even one match shows a mark. With 100 matches in the
        // fullest bin, 1 match gives (40 + 99) / 100 = 1, 100 give 40 and none gives 0.
        const int bar = most > 0 ? (bin.matches * kBarColumns + most - 1) / most : 0;
        // the last bin also holds its upper edge
        const std::string range =
            fmt::format("[{}, {}{}", Fixed(bin.from, 3), Fixed(bin.to, 3), i + 1 == _histogram.size() ? "]" : ")");
        out << fmt::format("  {:<18}  {:>7}  {}\n", range, bin.matches,
                           std::string(static_cast<std::size_t>(bar), '#'));
    }
    out << "\n";

    if (HasFirstKills())
        out << fmt::format("Time to the first kill: median {} s, 90th percentile {} s; ", Fixed(_firstKillMedian, 2),
                           Fixed(_firstKillP90, 2));
    else
        out << "Time to the first kill: no match had a kill; ";
    out << fmt::format("{} of {} matches without a kill\n\n", MatchesWithoutKill(), _matches);

    // The share columns need these totals before the first row is printed.
    long long allKills = 0;
    double allDamage = 0.0;
    for (std::size_t i = 0; i < _killsBySource.size(); ++i) {
        allKills += _killsBySource[i];
        allDamage += _damageBySource[i];
    }
    out << fmt::format("{:<12}  {:>8}  {:>6}  {:>12}  {:>6}\n", "Source", "kills", "share", "damage", "share");
    for (std::size_t i = 0; i < _killsBySource.size(); ++i)
        out << fmt::format("{:<12}  {:>8}  {:>6}  {:>12}  {:>6}\n", MatchRecord::SourceName(static_cast<int>(i)),
                           _killsBySource[i], Percent(static_cast<double>(_killsBySource[i]), allKills),
                           Fixed(_damageBySource[i], 1), Percent(_damageBySource[i], allDamage));
    // The share in this row is 100.0%, or 0.0% when the total itself is zero.
    out << fmt::format("{:<12}  {:>8}  {:>6}  {:>12}  {:>6}\n\n", "all", allKills, Percent(allKills, allKills),
                       Fixed(allDamage, 1), Percent(allDamage, allDamage));

    long long allPickups = 0;
    for (long long count : _pickups) allPickups += count;
    out << fmt::format("{:<12}  {:>8}  {:>6}\n", "Pickup", "taken", "share");
    for (std::size_t i = 0; i < _pickups.size(); ++i)
        out << fmt::format("{:<12}  {:>8}  {:>6}\n", MatchRecord::PickupName(static_cast<int>(i)), _pickups[i],
                           Percent(static_cast<double>(_pickups[i]), static_cast<double>(allPickups)));
    out << fmt::format("{:<12}  {:>8}  {:>6}\n\n", "all", allPickups,
                       Percent(static_cast<double>(allPickups), static_cast<double>(allPickups)));

    out << fmt::format("{:<10}  {:>7}  {:>9}  {:>10}  {:>11}  {:>6}  {:>9}\n", "Car type", "drivers", "mean rank",
                       "mean kills", "mean deaths", "wins", "win share");
    for (std::size_t i = 0; i < _carTypes.size(); ++i) {
        const CarType &type = _carTypes[i];
        const double drivers = type.participants;
        // A type nobody drove shows a dash, since a mean of 0 would read as a result; the same
        // test keeps the division from having a zero divisor.
        auto mean = [&](long long sum) { return type.participants ? Fixed(sum / drivers, 2) : std::string("-"); };
        // The win share is taken over the matches, not over the drivers of the type.
        out << fmt::format("{:<10}  {:>7}  {:>9}  {:>10}  {:>11}  {:>6}  {:>9}\n",
                           MatchRecord::CarName(static_cast<int>(i)), type.participants, mean(type.rankSum),
                           mean(type.kills), mean(type.deaths), type.wins, Percent(type.wins, _matches));
    }
    out << "\n";
    out << fmt::format("Matches in which some participant dealt no damage: {} of {}\n\n", _matchesWithSilentParticipant,
                       _matches);

    out << fmt::format("The user (participant 0), bots on {}, driven by {}:\n", _difficulty, _userModel);
    out << fmt::format("  coins per match: median {}, 10th percentile {}, 90th percentile {}\n",
                       Fixed(UserCoinsMedian(), 1), Fixed(UserCoinsP10(), 1), Fixed(UserCoinsP90(), 1));
    out << fmt::format("  kills per match: mean {}, median {}\n", Fixed(UserKillsMean(), 2),
                       Fixed(Median(_userKills), 1));
    out << fmt::format("  top three: {} of {} matches ({})\n", _userTopThree, _matches,
                       Percent(_userTopThree, _matches));
}

// --- JSON

void BalanceReport::WriteJson(std::ostream &out) const {
    Json report;
    // ordered_json keeps keys in the order they are added, so the order of these statements is the
    // order of the output.
    report["tournament"] = {
        {"seed", _seed}, {"matches", _matches}, {"players", _players}, {"matchSeconds", FixedJson(_matchSeconds, 1)}};

    Json histogram = Json::array();
    for (const Bin &bin : _histogram)
        histogram.push_back({{"from", FixedJson(bin.from, 3)}, {"to", FixedJson(bin.to, 3)}, {"matches", bin.matches}});
    // Without matches the four figures stay null, but their keys are still present, so a reader
    // finds the same shape.
    Json perMatch = {{"lowest", nullptr}, {"median", nullptr}, {"p90", nullptr}, {"highest", nullptr}};
    if (!_killsPerMinute.empty())
        perMatch = {{"lowest", FixedJson(_killsPerMinute.front(), 3)},
                    {"median", FixedJson(Median(_killsPerMinute), 3)},
                    {"p90", FixedJson(Percentile(_killsPerMinute, 0.9), 3)},
                    {"highest", FixedJson(_killsPerMinute.back(), 3)}};
    // Added after the branch above, because the assignment there replaces the whole object.
    perMatch["histogram"] = std::move(histogram);
    report["killsPerMinute"] = {{"overall", FixedJson(KillsPerMinute(), 3)},
                                {"kills", _kills},
                                {"playMinutes", FixedJson(PlayMinutes(), 2)},
                                {"perMatch", std::move(perMatch)}};

    // Null sets a tournament without kills apart from a first kill at 0 seconds; the stored figure
    // would be 0 in both cases.
    report["firstKill"] = {{"medianSeconds", HasFirstKills() ? FixedJson(_firstKillMedian, 2) : Json(nullptr)},
                           {"p90Seconds", HasFirstKills() ? FixedJson(_firstKillP90, 2) : Json(nullptr)},
                           {"matchesWithKill", _matches - MatchesWithoutKill()},
                           {"matchesWithoutKill", MatchesWithoutKill()}};

    // Shares in the JSON are fractions with four decimals, where the text shows percentages with
    // one.
    long long allKills = 0;
    double allDamage = 0.0;
    for (std::size_t i = 0; i < _killsBySource.size(); ++i) {
        allKills += _killsBySource[i];
        allDamage += _damageBySource[i];
    }
    Json sources = Json::array();
    for (std::size_t i = 0; i < _killsBySource.size(); ++i)
        sources.push_back({{"source", MatchRecord::SourceKey(static_cast<int>(i))},
                           {"kills", _killsBySource[i]},
                           {"killShare", FixedJson(Share(static_cast<double>(_killsBySource[i]), allKills), 4)},
                           {"damage", FixedJson(_damageBySource[i], 1)},
                           {"damageShare", FixedJson(Share(_damageBySource[i], allDamage), 4)}});
    report["sources"] = std::move(sources);

    long long allPickups = 0;
    for (long long count : _pickups) allPickups += count;
    Json pickups = Json::array();
    for (std::size_t i = 0; i < _pickups.size(); ++i)
        pickups.push_back({{"kind", MatchRecord::PickupKey(static_cast<int>(i))},
                           {"taken", _pickups[i]},
                           {"share", FixedJson(Share(static_cast<double>(_pickups[i]), allPickups), 4)}});
    report["pickups"] = std::move(pickups);

    Json cars = Json::array();
    for (std::size_t i = 0; i < _carTypes.size(); ++i) {
        const CarType &type = _carTypes[i];
        const double drivers = type.participants;
        // Null stands where the text table has its dash.
        auto mean = [&](long long sum) { return type.participants ? FixedJson(sum / drivers, 2) : Json(nullptr); };
        cars.push_back({{"car", MatchRecord::CarName(static_cast<int>(i))},
                        {"participants", type.participants},
                        {"meanRank", mean(type.rankSum)},
                        {"meanKills", mean(type.kills)},
                        {"meanDeaths", mean(type.deaths)},
                        {"wins", type.wins},
                        {"winShare", FixedJson(Share(type.wins, _matches), 4)}});
    }
    report["carTypes"] = std::move(cars);
    report["matchesWithParticipantWithoutDamage"] = _matchesWithSilentParticipant;
    report["user"] = {
        {"difficulty", _difficulty},
        {"userModel", _userModel},
        {"coinsPerMatch",
         {{"median", FixedJson(UserCoinsMedian(), 1)},
          {"p10", FixedJson(UserCoinsP10(), 1)},
          {"p90", FixedJson(UserCoinsP90(), 1)}}},
        {"killsPerMatch", {{"mean", FixedJson(UserKillsMean(), 2)}, {"median", FixedJson(Median(_userKills), 1)}}},
        {"topThree", {{"matches", _userTopThree}, {"share", FixedJson(Share(_userTopThree, _matches), 4)}}}};
    // Without an indent argument dump writes the document on a single line.
    out << report.dump() << "\n";
}

} // namespace Zindar::App

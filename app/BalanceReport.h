#pragma once

#include "app/MatchRecord.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace Zindar::App {

// The figures of a tournament, gathered from its match records in match
// order. Kills are every kill of the kill feed, hazard kills included; a
// car type's kills are those credited to its drivers. Damage is the value of
// every applied damage record (what shield, armor and health took together).
// Percentiles are nearest-rank; a median of an even count is the mean of
// the middle two. Text and JSON show the same figures with fixed decimals
// and nothing from the wall clock, so equal records give equal bytes.
class BalanceReport {
public:
    static constexpr int kMostBins = 20; // of the kills-per-minute histogram

    struct Bin {
        double from = 0.0; // kills per minute, inclusive
        double to = 0.0;   // exclusive, but the last bin holds its upper edge
        int matches = 0;
    };

    struct CarType {
        int participants = 0; // drivers over all matches
        long long rankSum = 0;
        long long kills = 0;
        long long deaths = 0;
        int wins = 0;
    };

    explicit BalanceReport(std::uint64_t seed = 0) : _seed(seed) {} // the run's seed, for the header

    // How the user's participant (identifier 0) played, for its section: the
    // bots' level and who drove it ("bot", "newcomer", "nobody").
    void SetPlayedWith(std::string difficulty, std::string userModel) {
        _difficulty = std::move(difficulty);
        _userModel = std::move(userModel);
    }
    const std::string &Difficulty() const { return _difficulty; }
    const std::string &UserModel() const { return _userModel; }

    // Takes the next match; records come in match order.
    void Add(const MatchRecord &record);
    // Settles the order-free figures (medians, the histogram); call once, after the last Add.
    void Finish();

    void WriteText(std::ostream &out) const;
    void WriteJson(std::ostream &out) const;

    int Matches() const { return _matches; }
    std::uint64_t Seed() const { return _seed; }
    int Players() const { return _players; }
    double MatchSeconds() const { return _matchSeconds; }
    long long Kills() const { return _kills; }
    double PlayMinutes() const { return _playSeconds / 60.0; }
    double KillsPerMinute() const;                                                       // 0 without play
    const std::vector<double> &KillsPerMinuteByMatch() const { return _killsPerMinute; } // sorted after Finish
    const std::vector<Bin> &Histogram() const { return _histogram; }

    bool HasFirstKills() const { return !_firstKills.empty(); }
    double FirstKillMedian() const { return _firstKillMedian; } // seconds; 0 without kills
    double FirstKillP90() const { return _firstKillP90; }
    int MatchesWithoutKill() const { return _matches - static_cast<int>(_firstKills.size()); }

    const std::array<long long, MatchRecord::kSources> &KillsBySource() const { return _killsBySource; }
    const std::array<double, MatchRecord::kSources> &DamageBySource() const { return _damageBySource; }
    const std::array<long long, MatchRecord::kPickups> &Pickups() const { return _pickups; }
    const std::array<CarType, MatchRecord::kCarTypes> &CarTypes() const { return _carTypes; }
    int MatchesWithSilentParticipant() const { return _matchesWithSilentParticipant; } // someone dealt no damage

    // The user's participant over the matches: coins and kills of each match
    // (sorted after Finish) and the matches it ended in the top three.
    const std::vector<double> &UserCoinsByMatch() const { return _userCoins; }
    const std::vector<double> &UserKillsByMatch() const { return _userKills; }
    int UserTopThree() const { return _userTopThree; }
    double UserCoinsMedian() const { return Median(_userCoins); }
    double UserCoinsP10() const { return Percentile(_userCoins, 0.1); }
    double UserCoinsP90() const { return Percentile(_userCoins, 0.9); }
    double UserKillsMean() const; // 0 without matches

    // Median (mean of the middle two) and nearest-rank percentile of sorted values.
    static double Median(const std::vector<double> &sorted);
    static double Percentile(const std::vector<double> &sorted, double fraction);
    static std::vector<Bin> Bins(const std::vector<double> &sorted);

private:
    int _matches = 0;
    std::uint64_t _seed = 0;
    int _players = 0;
    double _matchSeconds = 0.0;
    long long _kills = 0;
    double _playSeconds = 0.0;
    std::vector<double> _killsPerMinute;
    std::vector<double> _firstKills; // seconds, matches with a kill
    double _firstKillMedian = 0.0;
    double _firstKillP90 = 0.0;
    std::vector<Bin> _histogram;
    std::array<long long, MatchRecord::kSources> _killsBySource{};
    std::array<double, MatchRecord::kSources> _damageBySource{};
    std::array<long long, MatchRecord::kPickups> _pickups{};
    std::array<CarType, MatchRecord::kCarTypes> _carTypes{};
    int _matchesWithSilentParticipant = 0;
    std::string _difficulty = "normal";
    std::string _userModel = "bot";
    std::vector<double> _userCoins;
    std::vector<double> _userKills;
    int _userTopThree = 0;
};

} // namespace Zindar::App

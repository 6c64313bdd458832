#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zindar::App {

// What one tournament match leaves for the balance report: its kills, the
// damage and pickups of play by kind, and every participant's result. A
// worker process sends it to the parent as one JSON line; the line holds
// every double in its shortest exact form, so a record reads back
// bit for bit and the report does not depend on where a match was played.
struct MatchRecord {
    // Damage sources in report order; hazards deal damage with dealer -1.
    enum class Source : int { Ram, Cannon, MachineGun, SawBlade, Hazard };
    enum class Pickup : int { Armor, RepairKit, Shield, Cannon, MachineGun, SawBlade };
    static constexpr int kSources = 5;
    static constexpr int kPickups = 6;
    static constexpr int kCarTypes = 6; // the car kinds, by their type value
    static constexpr int kNoCar = -1;

    struct Kill {
        double seconds = 0.0; // into play, at the end of the frame it happened in
        int killer = -1;      // participant; -1 for a hazard
        int victim = 0;
        Source source = Source::Ram;
    };

    struct Participant {
        int id = 0;
        int car = kNoCar; // car type value, 0 ... kCarTypes - 1
        int rank = 0;     // from 1; 1 is the winner
        int kills = 0;    // credited to the participant (hazard kills credit nobody)
        int deaths = 0;
        double damageDealt = 0.0; // values of the records it dealt that were applied
        int coins = 0;            // earned in the match: kills and the place's reward
    };

    int match = 0; // from 1
    std::uint64_t seed = 0;
    double matchSeconds = 0.0; // the match length played for
    double playSeconds = 0.0;  // simulated play, count-in left out
    std::vector<Kill> kills;   // in the order they happened
    std::array<double, kSources> damage{};
    std::array<int, kPickups> pickups{};
    std::vector<Participant> participants; // by identifier

    std::string ToJsonLine() const; // no line break
    // False with the reason when the line is not a whole, consistent record.
    static bool FromJsonLine(std::string_view line, MatchRecord &record, std::string &error);

    static const char *SourceName(int source); // "machine gun"
    static const char *SourceKey(int source);  // "machineGun"
    static const char *PickupName(int pickup);
    static const char *PickupKey(int pickup);
    static const char *CarName(int car); // "TukTuk"
};

} // namespace Zindar::App

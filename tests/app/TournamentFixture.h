#pragma once

#include "app/BalanceReport.h"
#include "app/MatchRecord.h"

#include <vector>

namespace Zindar::Testing {

// Four one-minute matches of three participants whose figures are worked
// out by hand: participant 0 drives an Angkot, 1 a Bus, 2 a Sedan.
//
//   match  kills (time source killer->victim)         ranks (0,1,2)  silent
//   1      10 ram 1->2, 20 cannon 2->1, 30 hazard ->0  3 1 2          0
//   2      none                                        1 2 3          -
//   3      40 saw blade 0->1, 50 machine gun 0->2      1 3 2          1, 2
//   4      5 ram 2->0                                  2 3 1          -
//
// Kills 6 in 4 minutes; per match 3, 0, 2, 1 a minute. First kills 10, 40
// and 5 s, one match without. Damage ram 280, cannon 100, machine gun 90,
// saw blade 80, hazards 50 (600 in all). Pickups one of each but two armors.
inline std::vector<App::MatchRecord> HandMadeTournament() {
    using Record = App::MatchRecord;
    using S = Record::Source;
    constexpr int kAngkot = 0, kBus = 1, kSedan = 4;
    auto match = [&](int number, std::vector<Record::Kill> kills, std::array<double, Record::kSources> damage,
                     std::array<int, Record::kPickups> pickups, std::array<int, 3> ranks, std::array<int, 3> kills3,
                     std::array<int, 3> deaths, std::array<double, 3> dealt) {
        Record r;
        r.match = number;
        r.seed = 1000u + static_cast<unsigned>(number);
        r.matchSeconds = 60.0;
        r.playSeconds = 60.0;
        r.kills = std::move(kills);
        r.damage = damage;
        r.pickups = pickups;
        const int cars[] = {kAngkot, kBus, kSedan};
        for (int id = 0; id < 3; ++id)
            r.participants.push_back({id, cars[id], ranks[id], kills3[id], deaths[id], dealt[id]});
        return r;
    };
    // damage in report order: ram, cannon, machine gun, saw blade, hazards
    return {
        match(1, {{10.0, 1, 2, S::Ram}, {20.0, 2, 1, S::Cannon}, {30.0, -1, 0, S::Hazard}},
              {150.0, 100.0, 0.0, 0.0, 50.0}, {2, 0, 0, 1, 0, 0}, {3, 1, 2}, {0, 1, 1}, {1, 1, 1}, {0.0, 150.0, 100.0}),
        match(2, {}, {30.0, 0.0, 0.0, 0.0, 0.0}, {0, 1, 0, 0, 0, 0}, {1, 2, 3}, {0, 0, 0}, {0, 0, 0},
              {10.0, 10.0, 10.0}),
        match(3, {{40.0, 0, 1, S::SawBlade}, {50.0, 0, 2, S::MachineGun}}, {0.0, 0.0, 70.0, 80.0, 0.0},
              {0, 0, 1, 0, 0, 1}, {1, 3, 2}, {2, 0, 0}, {0, 1, 1}, {150.0, 0.0, 0.0}),
        match(4, {{5.0, 2, 0, S::Ram}}, {100.0, 0.0, 20.0, 0.0, 0.0}, {0, 0, 0, 0, 1, 0}, {2, 3, 1}, {0, 0, 1},
              {1, 0, 0}, {10.0, 10.0, 100.0}),
    };
}

inline App::BalanceReport HandMadeReport() {
    App::BalanceReport report(77);
    for (const App::MatchRecord &record : HandMadeTournament()) report.Add(record);
    report.Finish();
    return report;
}

} // namespace Zindar::Testing

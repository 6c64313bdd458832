#pragma once

#include "app/MatchRecord.h"

#include <vector>

namespace Quorv::Zindar::Game {
class Damage;
}
namespace Quorv::Zindar::Managers {
class GameManager;
}
namespace Quorv::Zindar::Pickupables {
class Pickupable;
}

namespace Zindar::App {

// Watches one match through the match seams and fills its MatchRecord:
// every kill with its time and source, the value of every damage record a
// health model applies, by source and by dealer, and every pickup taken,
// by kind. It only listens; the game plays exactly as without it. Events
// outside BeginMatch ... EndMatch are ignored. Storage is sized when a
// match begins, so watching a frame allocates nothing once warm.
class MatchStatistics {
public:
    MatchStatistics() = default;
    MatchStatistics(const MatchStatistics &) = delete; // the seams point here
    MatchStatistics &operator=(const MatchStatistics &) = delete;

    // Wires the kill-feed, damage and pickup seams; a kill-feed entry wired
    // before keeps being called. The collector must outlive the manager's use of them.
    void Attach(Quorv::Zindar::Managers::GameManager &manager);

    void BeginMatch(int participants);
    // The play time that events from now on are stamped with, in seconds.
    void SetPlaySeconds(double seconds) { _playSeconds = seconds; }
    // Stops watching and keeps the play length; the session then writes each
    // participant's car, rank, kills and deaths. Readable until the next BeginMatch.
    void EndMatch();
    bool InMatch() const { return _inMatch; }

    MatchRecord &Record() { return _record; }
    const MatchRecord &Record() const { return _record; }

    // The parts of the seams, public so a test can feed them directly.
    void OnKill(int killer, int victim, int damageSource);
    void OnDamage(const Quorv::Zindar::Game::Damage &damage);
    void OnPickup(Quorv::Zindar::Pickupables::Pickupable *pickup);

    // Kind of a taken pickup; false for a kind the report does not know.
    static bool KindOf(Quorv::Zindar::Pickupables::Pickupable *pickup, MatchRecord::Pickup &kind);

private:
    MatchRecord _record;
    bool _inMatch = false;
    double _playSeconds = 0.0;
};

} // namespace Zindar::App

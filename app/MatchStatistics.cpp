/*
 * Collects one match's kills, damage and pickups from the game's callbacks into a MatchRecord.
 * Attach puts the handlers into the manager's seams; BeginMatch and EndMatch open and close the
 * span in which they count. Within it OnKill and OnDamage translate the game's damage source
 * through SourceOf, and OnPickup finds the kind through KindOf; what these do not know is dropped.
 * Kills are stamped with the time last given to SetPlaySeconds, so the caller has to keep that
 * current.
 */
#include "app/MatchStatistics.h"

#include "combat/Damage.h"
#include "match/GameManager.h"
#include "skills/Armor.h"
#include "skills/Cannon.h"
#include "skills/MachineGun.h"
#include "skills/PickupableWithSkill.h"
#include "skills/RepairKit.h"
#include "skills/SawBlade.h"
#include "skills/ShieldPickup.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace Zindar::App {

using namespace Quorv::Zindar;

namespace {

// Most matches stay under a few kills per participant; past that the list
// grows once and keeps its room for the next match.
constexpr std::size_t kKillsPerParticipant = 8;
// The floor for small matches: 4 participants would give 32 and get 64, while 20 get 160.
constexpr std::size_t kKillsAtLeast = 64;

// Translates by name, so the game's numbering need not match the record's. On false `source` stays
// unset, and callers must not read it.
bool SourceOf(int damageSource, MatchRecord::Source &source) {
    switch (static_cast<Game::Damage::Source>(damageSource)) {
    case Game::Damage::Source::Environment:
        source = MatchRecord::Source::Hazard;
        return true;
    case Game::Damage::Source::Cannon:
        source = MatchRecord::Source::Cannon;
        return true;
    case Game::Damage::Source::MachineGun:
        source = MatchRecord::Source::MachineGun;
        return true;
    case Game::Damage::Source::Ram:
        source = MatchRecord::Source::Ram;
        return true;
    case Game::Damage::Source::SawBlade:
        source = MatchRecord::Source::SawBlade;
        return true;
    }
    return false;
}

} // namespace

void MatchStatistics::Attach(Managers::GameManager &manager) {
    Managers::MatchSeams &seams = manager.Seams();
    // The earlier handler is moved into the lambda before the seam is overwritten, and it runs
    // first. Attach once per manager: a second call would chain the collector to itself and list
    // each kill twice.
    seams.registerKillFeed = [this, before = std::move(seams.registerKillFeed)](int killer, int victim, int source) {
        if (before) before(killer, victim, source);
        OnKill(killer, victim, source);
    };
    seams.registerDamage = [this](const Game::Damage &damage) { OnDamage(damage); };
    seams.registerPickup = [this](Pickupables::Pickupable *pickup) { OnPickup(pickup); };
}

void MatchStatistics::BeginMatch(int participants) {
    const std::size_t count = static_cast<std::size_t>(std::max(participants, 0));
    // Both lists are taken out before the reset and put back after it to keep their memory. The
    // other fields, match number and seed included, return to their defaults, so they have to be
    // filled in after this call.
    std::vector<MatchRecord::Kill> kills = std::move(_record.kills);
    std::vector<MatchRecord::Participant> rows = std::move(_record.participants);
    _record = {};
    kills.clear();
    kills.reserve(std::max(kKillsAtLeast, kKillsPerParticipant * count));
    rows.assign(count, {});
    // Row i gets id i, which OnDamage relies on to find a dealer and FromJsonLine demands when it
    // reads the record.
    for (std::size_t id = 0; id < count; ++id) rows[id].id = static_cast<int>(id);
    _record.kills = std::move(kills);
    _record.participants = std::move(rows);
    _playSeconds = 0.0;
    _inMatch = true;
}

void MatchStatistics::EndMatch() {
    _record.playSeconds = _playSeconds;
    _inMatch = false;
}

void MatchStatistics::OnKill(int killer, int victim, int damageSource) {
    MatchRecord::Source source;
    if (!_inMatch || !SourceOf(damageSource, source)) return;
    _record.kills.push_back({_playSeconds, killer, victim, source});
}

void MatchStatistics::OnDamage(const Game::Damage &damage) {
    MatchRecord::Source source;
    if (!_inMatch || !SourceOf(static_cast<int>(damage.source), source)) return;
    _record.damage[static_cast<std::size_t>(source)] += damage.value;
    // A hazard's 10 points with dealer -1 count under their source but go to no row, so the
    // participants' damage can add up to less than the total by source.
    if (damage.playerId >= 0 && static_cast<std::size_t>(damage.playerId) < _record.participants.size())
        _record.participants[static_cast<std::size_t>(damage.playerId)].damageDealt += damage.value;
}

void MatchStatistics::OnPickup(Pickupables::Pickupable *pickup) {
    MatchRecord::Pickup kind;
    if (!_inMatch || !KindOf(pickup, kind)) return;
    ++_record.pickups[static_cast<std::size_t>(kind)];
}

bool MatchStatistics::KindOf(Pickupables::Pickupable *pickup, MatchRecord::Pickup &kind) {
    using Pickup = MatchRecord::Pickup;
    // A null pickup fails each cast and ends in false, with `kind` untouched.
    if (dynamic_cast<Pickupables::Armor *>(pickup))
        kind = Pickup::Armor;
    else if (dynamic_cast<Pickupables::RepairKit *>(pickup))
        kind = Pickup::RepairKit;
    else if (dynamic_cast<Pickupables::Shield *>(pickup))
        kind = Pickup::Shield;
    else if (auto *withSkill = dynamic_cast<Pickupables::PickupableWithSkill *>(pickup)) {
        // the skill instance is in place by the time the taking is reported
        Skills::PickupableSkill *skill = withSkill->SkillInstance();
        // A null skill matches none of the three either, so such a pickup is not counted.
        if (dynamic_cast<Skills::Cannon *>(skill))
            kind = Pickup::Cannon;
        else if (dynamic_cast<Skills::MachineGun *>(skill))
            kind = Pickup::MachineGun;
        else if (dynamic_cast<Skills::SawBlade *>(skill))
            kind = Pickup::SawBlade;
        else
            return false;
    } else
        return false;
    return true;
}

} // namespace Zindar::App

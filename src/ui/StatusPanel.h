/*
 * Spreads one stat record over three bars that are wired separately. The panel keeps plain
 * pointers and never deletes them, so the bars must outlive its last update.
 */
#pragma once

#include "combat/Stat.h"
#include "engine/core/Behaviour.h"

namespace Quorv::Zindar::UI {

class StatDisplay;

// The shown car's three stat bars.
class StatusPanel : public Engine::Behaviour {
public:
    // Sets values only; a bar's maximum is set on the bar itself, for instance through Speed().
    void SetStatsValue(const Game::Stat &stat);

    // authored
    void SetDisplays(StatDisplay *speed, StatDisplay *agility, StatDisplay *defense) {
        _speedStatDisplay = speed;
        _agilityStatDisplay = agility;
        _defenseStatDisplay = defense;
    }
    StatDisplay *Speed() const { return _speedStatDisplay; }
    StatDisplay *Agility() const { return _agilityStatDisplay; }
    StatDisplay *Defense() const { return _defenseStatDisplay; }

private:
    StatDisplay *_speedStatDisplay = nullptr;
    StatDisplay *_agilityStatDisplay = nullptr;
    StatDisplay *_defenseStatDisplay = nullptr;
};

} // namespace Quorv::Zindar::UI

/*
 * Splits one stat record into speed, agility and defense, one bar each; a bar that is null is
 * skipped.
 */
#include "ui/StatusPanel.h"

#include "ui/StatDisplay.h"

namespace Quorv::Zindar::UI {

void StatusPanel::SetStatsValue(const Game::Stat &stat) {
    if (_speedStatDisplay) _speedStatDisplay->SetValue(stat.speed);
    if (_agilityStatDisplay) _agilityStatDisplay->SetValue(stat.agility);
    if (_defenseStatDisplay) _defenseStatDisplay->SetValue(stat.defense);
}

} // namespace Quorv::Zindar::UI

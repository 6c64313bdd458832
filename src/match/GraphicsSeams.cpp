/*
 * Points two of the match flow's seams at the graphics manager; the lambdas keep a raw pointer, so
 * the manager must outlive their use.
 */
#include "match/GraphicsSeams.h"

#include "fx/GraphicsManager.h"
#include "match/MatchSeams.h"

namespace Quorv::Zindar::Managers {

void WireGraphicsSeams(GraphicsManager &graphics, MatchSeams &seams) {
    GraphicsManager *manager = &graphics;
    seams.loadGraphicsPreferences = [manager] { manager->LoadPreferences(); };
    seams.setQualityLevel = [manager](int quality) { manager->SetQualityLevel(quality); };
}

} // namespace Quorv::Zindar::Managers

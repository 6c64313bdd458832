/*
 * Binds the three cover seams to one Transition through a plain pointer. Assignment replaces
 * whatever the seams held, unlike the chaining in UIManager::WireSeams.
 */
#include "ui/TransitionWiring.h"

#include "match/MatchSeams.h"
#include "ui/Transition.h"

namespace Quorv::Zindar::UI {

void WireTransition(Managers::MatchSeams &seams, Transition &transition) {
    Transition *cover = &transition;
    seams.showTransition = [cover](const Managers::MatchSeams::Then &then) { cover->Show(then); };
    seams.hideTransition = [cover](const Managers::MatchSeams::Then &then) { cover->Hide(then); };
    seams.fitTransitionBackground = [cover](float cameraAspect) { cover->FitBackground(cameraAspect); };
}

} // namespace Quorv::Zindar::UI

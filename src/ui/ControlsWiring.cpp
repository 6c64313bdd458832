/*
 * Chains the controls onto three match callbacks: whatever was wired before runs first, then the
 * controls' own method.
 */
#include "ui/ControlsWiring.h"

#include "match/MatchSeams.h"
#include "ui/Controls.h"

#include <utility>

namespace Quorv::Zindar::UI {

void WireControls(Managers::MatchSeams &seams, Controls &controls) {
    // The old function moves into the capture before the assignment replaces it, so it is not
    // lost.
    seams.showControls = [before = std::move(seams.showControls), &controls] {
        if (before)
            before();
        controls.Show();
    };
    seams.hideControls = [before = std::move(seams.hideControls), &controls] {
        if (before)
            before();
        controls.Hide();
    };
    seams.setUserTarget = [before = std::move(seams.setUserTarget), &controls](Game::Pawn *pawn) {
        if (before)
            before(pawn);
        controls.SetTarget(pawn);
    };
}

} // namespace Quorv::Zindar::UI

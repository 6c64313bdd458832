#pragma once

namespace Quorv::Zindar::Managers {
struct MatchSeams;
}

namespace Quorv::Zindar::UI {

class Controls;

// Lets the match flow show, hide and re-target the touch controls. Entries
// already wired (the HUD's target, say) keep being called first. The
// controls must outlive the seams' use.
void WireControls(Managers::MatchSeams &seams, Controls &controls);

} // namespace Quorv::Zindar::UI

#pragma once

namespace Quorv::Zindar::Managers {
struct MatchSeams;
}

namespace Quorv::Zindar::UI {

class Transition;

// Routes the match flow's cover calls to `transition`, which must outlive
// the seams.
void WireTransition(Managers::MatchSeams &seams, Transition &transition);

} // namespace Quorv::Zindar::UI

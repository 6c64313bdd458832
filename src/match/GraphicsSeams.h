#pragma once

namespace Quorv::Zindar::Managers {

class GraphicsManager;
struct MatchSeams;

// The match flow's graphics calls go to the graphics manager. Wired here, by
// the match side, since the graphics manager sits below the match flow.
void WireGraphicsSeams(GraphicsManager &graphics, MatchSeams &seams);

} // namespace Quorv::Zindar::Managers

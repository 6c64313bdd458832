#pragma once

#include "engine/core/Event.h"

namespace Quorv::Zindar::Managers {

// The moments of the match flow that objects below it follow: its pause and
// resume (sounds) and the unload of the level in play (sounds, pawns). The
// match manager is the one; they sit below the match flow, so the manager
// hands in, when it wakes, how to find the current one. Before that there is
// none.
class MatchSignals {
public:
    virtual Engine::Event<> &PauseGameEvent() = 0;
    virtual Engine::Event<> &ResumeGameEvent() = 0;
    virtual Engine::Event<> *LevelUnloadEvent() = 0; // of the level in play; none between levels

    using Lookup = MatchSignals *(*)();
    static MatchSignals *Current() { return _lookup ? _lookup() : nullptr; }
    static void SetLookup(Lookup lookup) { _lookup = lookup; }

protected:
    ~MatchSignals() = default;

private:
    static inline Lookup _lookup = nullptr;
};

} // namespace Quorv::Zindar::Managers

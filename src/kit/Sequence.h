#pragma once

#include "kit/Composite.h"

namespace Quorv::GamedevKit::BehaviourTree {

// Evaluates every child in order until one fails. A running child does not
// stop the walk: the later children still run, and the sequence answers
// Running at the end. Fail as soon as a child fails; Success when none failed
// or ran (an empty sequence succeeds). Owns its children.
class Sequence final : public Composite {
public:
    using Composite::Composite;

    State Evaluate() override;
};

} // namespace Quorv::GamedevKit::BehaviourTree

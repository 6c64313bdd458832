#pragma once

#include "kit/Composite.h"

namespace Quorv::GamedevKit::BehaviourTree {

// Evaluates the children in order until one does not fail, and answers what
// that child answered (Success or Running); Fail when every child fails or
// there are none. Owns its children.
class Fallback final : public Composite {
public:
    using Composite::Composite;

    State Evaluate() override;
};

} // namespace Quorv::GamedevKit::BehaviourTree

/*
 * Starts again from the first child on each call, so an earlier child can take over from one that
 * was running.
 */
#include "kit/Fallback.h"

namespace Quorv::GamedevKit::BehaviourTree {

Node::State Fallback::Evaluate() {
    for (const auto &node : _nodes) {
        const State state = node->Evaluate();
        if (state != State::Fail) return state;
    }
    return State::Fail;
}

} // namespace Quorv::GamedevKit::BehaviourTree

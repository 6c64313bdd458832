/*
 * Notes a running child but answers only after the walk, so a later failure still overrides it.
 */
#include "kit/Sequence.h"

namespace Quorv::GamedevKit::BehaviourTree {

Node::State Sequence::Evaluate() {
    bool anyRunning = false;
    for (const auto &node : _nodes) {
        switch (node->Evaluate()) {
        case State::Fail:
            return State::Fail;
        case State::Running:
            anyRunning = true;
            // Leaves the switch only; the loop goes on to the next child.
            break;
        case State::Success:
            break;
        }
    }
    return anyRunning ? State::Running : State::Success;
}

} // namespace Quorv::GamedevKit::BehaviourTree

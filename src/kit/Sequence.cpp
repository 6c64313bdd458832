#include "kit/Sequence.h"

#include <utility>

namespace Quorv::GamedevKit::BehaviourTree {

Sequence::Sequence(std::vector<std::unique_ptr<Node>> nodes) : _nodes(std::move(nodes)) {}

Node::State Sequence::Evaluate() {
    bool anyRunning = false;
    for (const auto &node : _nodes) {
        switch (node->Evaluate()) {
        case State::Fail:
            return State::Fail;
        case State::Running:
            anyRunning = true;
            break;
        case State::Success:
            break;
        }
    }
    return anyRunning ? State::Running : State::Success;
}

void Sequence::Clear() {
    for (const auto &node : _nodes)
        node->Clear();
    // Swapping with an empty array frees the storage as well as the children.
    std::vector<std::unique_ptr<Node>>().swap(_nodes);
}

} // namespace Quorv::GamedevKit::BehaviourTree

/*
 * Walks its children from the first on every call, so an earlier child that stops failing takes
 * over from a later one that was Running.
 */
#include "kit/Fallback.h"

#include <utility>

namespace Quorv::GamedevKit::BehaviourTree {

Fallback::Fallback(std::vector<std::unique_ptr<Node>> nodes) : _nodes(std::move(nodes)) {}

Node::State Fallback::Evaluate() {
    for (const auto &node : _nodes) {
        const State state = node->Evaluate();
        if (state != State::Fail)
            return state;
    }
    return State::Fail;
}

void Fallback::Clear() {
    for (const auto &node : _nodes)
        node->Clear();
    // The swap releases the vector's storage too, which clear() would keep.
    std::vector<std::unique_ptr<Node>>().swap(_nodes);
}

} // namespace Quorv::GamedevKit::BehaviourTree

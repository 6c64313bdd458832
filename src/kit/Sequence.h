#pragma once

#include "kit/Node.h"

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

namespace Quorv::GamedevKit::BehaviourTree {

// Evaluates every child in order until one fails. A running child does not
// stop the walk: the later children still run, and the sequence answers
// Running at the end. Fail as soon as a child fails; Success when none failed
// or ran (an empty sequence succeeds). Owns its children.
class Sequence final : public Node {
public:
    explicit Sequence(std::vector<std::unique_ptr<Node>> nodes);
    template <std::derived_from<Node>... Children> explicit Sequence(std::unique_ptr<Children>... children) {
        _nodes.reserve(sizeof...(children));
        (_nodes.push_back(std::move(children)), ...);
    }

    State Evaluate() override;
    void Clear() override;

private:
    std::vector<std::unique_ptr<Node>> _nodes;
};

} // namespace Quorv::GamedevKit::BehaviourTree

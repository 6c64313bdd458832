#pragma once

#include "kit/Node.h"

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

namespace Quorv::GamedevKit::BehaviourTree {

// Evaluates the children in order until one does not fail, and answers what
// that child answered (Success or Running); Fail when every child fails or
// there are none. Owns its children.
class Fallback final : public Node {
public:
    explicit Fallback(std::vector<std::unique_ptr<Node>> nodes);
    template <std::derived_from<Node>... Children> explicit Fallback(std::unique_ptr<Children>... children) {
        _nodes.reserve(sizeof...(children));
        (_nodes.push_back(std::move(children)), ...);
    }

    State Evaluate() override;
    void Clear() override;

private:
    std::vector<std::unique_ptr<Node>> _nodes;
};

} // namespace Quorv::GamedevKit::BehaviourTree

#pragma once

#include "kit/Node.h"

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

namespace Quorv::GamedevKit::BehaviourTree {

// Base of the nodes that walk their children in order. Owns its children.
class Composite : public Node {
public:
    explicit Composite(std::vector<std::unique_ptr<Node>> nodes) : _nodes(std::move(nodes)) {}
    template <std::derived_from<Node>... Children> explicit Composite(std::unique_ptr<Children>... children) {
        _nodes.reserve(sizeof...(children));
        (_nodes.push_back(std::move(children)), ...);
    }

    void Clear() override; // clears the children, then frees them and their storage

protected:
    std::vector<std::unique_ptr<Node>> _nodes;
};

} // namespace Quorv::GamedevKit::BehaviourTree

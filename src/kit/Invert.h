#pragma once

#include "kit/Node.h"

#include <memory>

namespace Quorv::GamedevKit::BehaviourTree {

// Success becomes Fail and Fail becomes Success; Running stays Running.
// Owns its single child.
class Invert final : public Node {
public:
    explicit Invert(std::unique_ptr<Node> node);

    State Evaluate() override;
    void Clear() override;

private:
    std::unique_ptr<Node> _target;
};

} // namespace Quorv::GamedevKit::BehaviourTree

#pragma once

#include "kit/Node.h"

namespace Quorv::Zindar::BehaviourNodes {

// A place in a tree that evaluates a node owned elsewhere, so one node
// object can stand in two places of a tree.
class NodeReference final : public GamedevKit::BehaviourTree::Node {
public:
    explicit NodeReference(Node *target) : _target(target) {}
    State Evaluate() override { return _target ? _target->Evaluate() : State::Fail; }
    // The owner clears the target; the reference only forgets it.
    void Clear() override { _target = nullptr; }

private:
    Node *_target;
};

} // namespace Quorv::Zindar::BehaviourNodes

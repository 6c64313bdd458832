/*
 * Evaluates one owned child and swaps its Success and Fail, until Clear releases it.
 */
#include "kit/Invert.h"

#include <cassert>
#include <utility>

namespace Quorv::GamedevKit::BehaviourTree {

Invert::Invert(std::unique_ptr<Node> node) : _target(std::move(node)) { assert(_target && "Invert needs a child"); }

Node::State Invert::Evaluate() {
    assert(_target && "Invert evaluated after Clear");
    switch (_target->Evaluate()) {
    case State::Success:
        return State::Fail;
    case State::Fail:
        return State::Success;
    case State::Running:
        return State::Running;
    }
    // Reached only if the child answers a value outside the three states, which then counts as
    // running.
    return State::Running;
}

void Invert::Clear() {
    // A repeated Clear finds no child and does nothing.
    if (!_target) return;
    _target->Clear();
    _target.reset();
}

} // namespace Quorv::GamedevKit::BehaviourTree

#pragma once

#include <cstdint>

namespace Quorv::GamedevKit::BehaviourTree {

// A behaviour-tree node. A tree is walked from its root on every evaluation
// and keeps no memory of which child ran last time: state that has to last
// across frames lives in the leaves. Evaluation must allocate nothing.
class Node {
public:
    enum class State : std::int32_t { Success = 0, Fail = 1, Running = 2 };

    virtual ~Node() = default;

    virtual State Evaluate() = 0;

    // Tears the node down: composites clear and drop their children, leaves
    // drop their references. A cleared node is not evaluated again.
    virtual void Clear() = 0;
};

} // namespace Quorv::GamedevKit::BehaviourTree

#include "kit/Composite.h"

namespace Quorv::GamedevKit::BehaviourTree {

void Composite::Clear() {
    for (const auto &node : _nodes) node->Clear();
    // Swapping with an empty array frees the storage as well as the children.
    std::vector<std::unique_ptr<Node>>().swap(_nodes);
}

} // namespace Quorv::GamedevKit::BehaviourTree

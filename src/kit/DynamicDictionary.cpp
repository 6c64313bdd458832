#include "kit/DynamicDictionary.h"

namespace Quorv::GamedevKit::DataStructures {

// The game only keys by text; compiling that dictionary once here keeps it out
// of every file that uses it.
template class DynamicDictionary<std::string>;

} // namespace Quorv::GamedevKit::DataStructures

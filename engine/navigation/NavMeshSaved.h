#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The bytes of a saved navigation mesh: its extents and then its Detour tile,
// as dtCreateNavMeshData made it. Reading checks that the tile holds together
// (its counts fit its size, every index lands inside its arrays), since Detour
// itself trusts the bytes it is handed and would read past them.
class NavMeshSaved {
public:
    struct Extents {
        float boundsMin[3];
        float boundsMax[3];
        float queryExtents[3];
    };

    static std::string Write(const Extents &extents, std::string_view tile);
    // False with the reason when the bytes are not a saved mesh; `tile` views into `bytes`.
    static bool Read(std::string_view bytes, Extents &extents, std::string_view &tile, std::string &reason);
};

} // namespace Engine

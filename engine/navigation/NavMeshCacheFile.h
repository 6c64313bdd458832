#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// A cached navigation mesh on disk: a magic, the format version, the key of
// what it was built from, the length of the saved mesh and its checksum, then
// the saved mesh (NavMesh::Save). Everything in the machine's byte order: the
// file serves the machine that wrote it.
class NavMeshCacheFile {
public:
    static constexpr std::uint32_t kVersion = 1;
    static constexpr std::size_t kHeaderSize = 8 + 4 + 4 + 8 + 8 + 8;

    static std::string Pack(std::uint64_t key, std::string_view payload);
    // The saved mesh, checked against `key`, the version, the length and the
    // checksum. False with the reason otherwise; `payload` views into `bytes`.
    static bool Unpack(std::string_view bytes, std::uint64_t key, std::string_view &payload, std::string &reason);

    // 64-bit FNV-1a, continued from `hash`.
    static std::uint64_t Hash(std::string_view bytes, std::uint64_t hash = kHashStart);
    static constexpr std::uint64_t kHashStart = 14695981039346656037ull;
};

} // namespace Engine

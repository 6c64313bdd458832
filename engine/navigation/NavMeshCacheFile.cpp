/*
 * Wraps a saved mesh in a fixed 40-byte header and takes it off again. Pack fills in the header
 * and appends the payload; Unpack repeats each check against the same constants and hash before
 * handing the payload back.
 */
#include "engine/navigation/NavMeshCacheFile.h"

#include <fmt/format.h>

#include <cstring>

namespace Engine {

namespace {

constexpr std::string_view kMagic = "ZNDNAVMS";

// Copied to and from the file as raw memory, so field order and sizes are the format. The offsets
// are 0, 8, 12, 16, 24 and 32, which leaves no padding; a change here needs a new kVersion.
struct Header {
    char magic[8];
    std::uint32_t version;
    std::uint32_t reserved; // 0
    std::uint64_t key;
    std::uint64_t length; // bytes of the saved mesh
    std::uint64_t checksum;
};
static_assert(sizeof(Header) == NavMeshCacheFile::kHeaderSize, "the header is packed as written");

} // namespace

std::uint64_t NavMeshCacheFile::Hash(std::string_view bytes, std::uint64_t hash) {
    for (const char c : bytes) {
        // Without the cast a signed char of 0x80 or above would be sign-extended and flip the
        // upper bits too.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string NavMeshCacheFile::Pack(std::uint64_t key, std::string_view payload) {
    Header header{};
    std::memcpy(header.magic, kMagic.data(), sizeof header.magic);
    header.version = kVersion;
    header.key = key;
    header.length = payload.size();
    header.checksum = Hash(payload);
    std::string bytes(sizeof header, '\0');
    std::memcpy(bytes.data(), &header, sizeof header);
    bytes.append(payload);
    return bytes;
}

bool NavMeshCacheFile::Unpack(std::string_view bytes, std::uint64_t key, std::string_view &payload,
                              std::string &reason) {
    Header header{};
    if (bytes.size() < sizeof header) {
        reason = fmt::format("it holds {} bytes, fewer than its header", bytes.size());
        return false;
    }
    // Copied out because the string's bytes need not be aligned for a Header.
    std::memcpy(&header, bytes.data(), sizeof header);
    const std::string_view rest = bytes.substr(sizeof header);
    if (std::string_view(header.magic, sizeof header.magic) != kMagic)
        reason = "it is not a cached navigation mesh";
    else if (header.version != kVersion)
        reason = fmt::format("it is of format {}, not {}", header.version, kVersion);
    else if (header.key != key)
        reason = "it was built from other geometry or settings";
    else if (header.length != rest.size())
        reason = fmt::format("it says {} bytes follow its header, but {} do", header.length, rest.size());
    else if (header.checksum != Hash(rest))
        reason = "its checksum does not match";
    else {
        // Set on success only; after a refusal the caller's view is unchanged.
        payload = rest;
        return true;
    }
    return false;
}

} // namespace Engine

#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Whole-file reads and writes for the player's small documents.
//
// A write is atomic: the bytes go to a temporary file of a unique name in the
// target's folder, which is flushed to the disk and then renamed over the
// target, and the folder is flushed too. A reader, a crash or a power cut sees
// the old file or the new one, never a mix. On any failure the temporary file
// is removed, the old file stays as it was, and the call answers false with the
// reason. A new file is readable by its owner only.
class WholeFile {
public:
    static constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

    enum class ByteOrderMark { Keep, Skip }; // what to do with a leading UTF-8 byte-order mark

    // Why a read gave nothing.
    enum class Refusal {
        None,     // it was read
        Missing,  // nothing is there
        NotPlain, // a folder, a named pipe, a device, a socket
        TooLarge, // more than the limit
        System    // the system refused (rights, input/output)
    };

    // The file's bytes. False with `reason` (and `refusal`, when given) when
    // nothing is there, it is not a plain file, it cannot be read, or it holds
    // more than `limit` bytes (it is then not read at all). Nothing is waited
    // on: a named pipe is refused at once, whether or not anyone writes to it.
    static bool Read(const std::string &path, std::string &bytes, std::string &reason, std::size_t limit = kNoLimit,
                     ByteOrderMark mark = ByteOrderMark::Skip, Refusal *refusal = nullptr);

    // Whether anything (a file, a folder) is at `path`.
    static bool Exists(const std::string &path);

    // Creates or replaces the file with `bytes`, atomically.
    static bool Write(const std::string &path, std::string_view bytes, std::string &reason);

    // Whether `name` is what Write names its temporary file for a target
    // file named `target` (no folder): ".<target>." and six letters or digits.
    static bool IsTemporaryName(std::string_view name, std::string_view target);

    // Removes from `folder` the temporary files that writes of the `targets`
    // (file names, no folders) left when their process died before the
    // rename: plain files of those names only, never a link or a folder, nor
    // anything else. Call it only while no other process can be writing
    // there. Each removal is logged; answers the names removed, sorted.
    static std::vector<std::string> RemoveLeftovers(const std::string &folder, const std::vector<std::string> &targets);

    // Renames `from` to `to`, replacing whatever `to` was.
    static bool Move(const std::string &from, const std::string &to, std::string &reason);

    // The steps of a write, in order. Flushing the folder after the rename
    // cannot undo the write; its failure is only logged.
    enum class Step { CreateTemporary, WriteBytes, Flush, Rename };
    // Tests: every later write fails at `step` as if the system had refused it
    // (an input/output error); none puts things back.
    static void FailWritesAtForTesting(std::optional<Step> step);
};

} // namespace Engine

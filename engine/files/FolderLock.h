#pragma once

#include <string>

namespace Engine {

// An advisory lock on a folder, so that one process at a time keeps its files
// there. It is an flock on a lock file in the folder, taken without waiting;
// it lasts while the object lives and the kernel drops it when the process
// ends, however it ends, so a crash never leaves the folder locked. The lock
// file stays in place and holds the holder's process id, for messages. Two
// objects on one folder exclude each other even in one process.
class FolderLock {
public:
    static constexpr const char *kFileName = ".zindar.lock";

    enum class Result {
        Held,       // this object holds the lock now
        InUse,      // another holder has it; `reason` names it
        Unavailable // the folder cannot be locked at all; `reason` says why
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // Takes the lock on `folder`, which must exist; a lock already held by
    // this object is given up first.
    Result Take(const std::string &folder, std::string &reason);
    void Release();
    bool Held() const { return _fd >= 0; }

private:
    int _fd = -1;
};

} // namespace Engine

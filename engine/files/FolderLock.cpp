#include "engine/files/FolderLock.h"

#include "engine/files/DataFolder.h"

#include <fmt/format.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace {

// The process id the holder wrote into the lock file; 0 when none can be read.
long HolderOf(int fd) {
    char text[32] = {};
    const ssize_t got = pread(fd, text, sizeof text - 1, 0);
    if (got <= 0) return 0;
    const std::string_view digits(text, static_cast<std::size_t>(got));
    long pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    return error == std::errc() && pid > 0 && (end == digits.data() + digits.size() || *end == '\n') ? pid : 0;
}

} // namespace

FolderLock::~FolderLock() { Release(); }

FolderLock::Result FolderLock::Take(const std::string &folder, std::string &reason) {
    Release();
    const std::string path = DataFolder::Join(folder, kFileName);
    // never wait on a pipe, nor follow a link out of the folder
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) {
        reason = fmt::format("cannot open its lock file '{}': {}", path, std::strerror(errno));
        return Result::Unavailable;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        reason = fmt::format("its lock file '{}' is not a plain file; remove it", path);
        return Result::Unavailable;
    }
    int locked;
    do locked = flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int error = errno;
        const long holder = error == EWOULDBLOCK ? HolderOf(fd) : 0;
        close(fd);
        if (error != EWOULDBLOCK) {
            reason = fmt::format("cannot lock '{}': {}", path, std::strerror(error));
            return Result::Unavailable;
        }
        reason = holder > 0 ? fmt::format("process {} holds it", holder) : std::string("another process holds it");
        return Result::InUse;
    }
    _fd = fd;
    // the id only names the holder in messages; the lock is what counts, so a failed write is let go
    const std::string pid = fmt::format("{}\n", static_cast<long>(getpid()));
    if (ftruncate(_fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = pwrite(_fd, pid.data(), pid.size(), 0);
    }
    return Result::Held;
}

void FolderLock::Release() {
    if (_fd < 0) return;
    // the file stays: removing it would let a newcomer lock a fresh file while
    // someone still waits on the old one
    close(_fd);
    _fd = -1;
}

} // namespace Engine

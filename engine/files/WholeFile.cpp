/*
 * Reads a file whole into memory and replaces files through a temporary one, with POSIX calls.
 * Read measures the opened file, then collects it in chunks under a limit. Write goes through
 * create, write, flush and rename in that order, and its first three failure points after creation
 * share one cleanup path. Descriptor closes what either opens, and the failure injected for tests
 * is process-wide state that Write consults before each step.
 */
#include "engine/files/WholeFile.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::optional<WholeFile::Step> &InjectedFailure() {
    static std::optional<WholeFile::Step> step;
    return step;
}

// True when the test hook makes `step` fail; errno is then set as the system would.
bool Injected(WholeFile::Step step) {
    // An empty optional equals no step, so nothing is injected until a test sets one.
    if (InjectedFailure() != step)
        return false;
    errno = EIO;
    return true;
}

// Reads errno, so it must run before any other call that could change it.
std::string SystemError() { return std::strerror(errno); }

// Closes a descriptor on every path out of a function.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int Get() const { return _fd; }
    // The descriptor is forgotten even when close fails: its number may be reused, and a second
    // close from the destructor could hit another file. Closing again is a no-op that answers
    // true.
    bool Close() {
        if (_fd < 0)
            return true;
        const int result = close(_fd);
        _fd = -1;
        return result == 0;
    }

private:
    int _fd;
};

// write may take only part of the bytes: if 4 of 10 are taken, the view shrinks to the last 6 and
// the loop goes on. An interrupted call is repeated with the same view.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// "saves/a.txt" gives "saves"; a bare "a.txt" has no parent, so the current folder "." stands in.
std::string FolderOf(const std::string &path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

} // namespace

bool WholeFile::Read(const std::string &path, std::string &bytes, std::string &reason, std::size_t limit,
                     ByteOrderMark mark) {
    // Opened before it is examined, so the checks below describe the very file that is read, even
    // if the path is replaced meanwhile.
    Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        reason = fmt::format("cannot open it: {}", SystemError());
        return false;
    }
    struct stat info {};
    if (fstat(file.Get(), &info) != 0) {
        reason = fmt::format("cannot read it: {}", SystemError());
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        reason = "it is a folder, not a file";
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = "it is not a plain file";
        return false;
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    if (size > limit) {
        reason = fmt::format("it holds {} bytes, more than the {} it may", size, limit);
        return false;
    }
    // Read in chunks rather than trusting the size: a file that grew since it was measured is refused too.
    std::string read;
    read.reserve(size);
    char chunk[8192];
    while (true) {
        const ssize_t got = ::read(file.Get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            reason = fmt::format("cannot read it: {}", SystemError());
            return false;
        }
        if (got == 0)
            break;
        // read.size() never exceeds limit, so the subtraction cannot wrap, while adding got to the
        // size could under a huge limit. With a limit of 10 and 8 bytes held, a chunk of 3 exceeds
        // the remaining 2 and is refused.
        if (static_cast<std::size_t>(got) > limit - read.size()) {
            reason = fmt::format("it holds more than the {} bytes it may", limit);
            return false;
        }
        read.append(chunk, static_cast<std::size_t>(got));
    }
    // Dropped after the limit checks, so the mark's three bytes count towards the limit.
    if (mark == ByteOrderMark::Skip && std::string_view(read).starts_with(kByteOrderMark))
        read.erase(0, kByteOrderMark.size());
    // The caller's bytes are replaced only here, so a failed read leaves them as they were.
    bytes = std::move(read);
    return true;
}

bool WholeFile::Exists(const std::string &path) {
    struct stat info {};
    // lstat does not follow a symbolic link, so a link whose target is gone still counts as
    // present.
    return lstat(path.c_str(), &info) == 0;
}

bool WholeFile::Write(const std::string &path, std::string_view bytes, std::string &reason) {
    // The temporary file sits beside the target because rename cannot cross file systems. For
    // "saves/a.txt" the template is "saves/.a.txt.XXXXXX"; mkostemp fills in the X's in place, so
    // temporary then holds the real name for rename and unlink.
    const std::string folder = FolderOf(path);
    // mkostemp names the temporary file uniquely, so two writers never share one
    std::string temporary = (fs::path(folder) / ("." + fs::path(path).filename().string() + ".XXXXXX")).string();
    Descriptor file(Injected(Step::CreateTemporary) ? -1 : mkostemp(temporary.data(), O_CLOEXEC));
    if (file.Get() < 0) {
        reason = fmt::format("cannot create a temporary file in {}: {}", folder, SystemError());
        return false;
    }
    auto fail = [&](const char *what) {
        // The reason is formatted first because Close and unlink may overwrite errno.
        reason = fmt::format("{}: {}", what, SystemError());
        file.Close();
        unlink(temporary.c_str());
        return false;
    };
    if (Injected(Step::WriteBytes) || !WriteAll(file.Get(), bytes))
        return fail("cannot write the temporary file");
    // The bytes must reach the disk before the rename; otherwise a crash could leave the new name
    // on incomplete contents. Close is checked too, since it can report a late write error.
    if (Injected(Step::Flush) || fsync(file.Get()) != 0 || !file.Close())
        return fail("cannot flush the temporary file to the disk");
    if (Injected(Step::Rename) || rename(temporary.c_str(), path.c_str()) != 0)
        return fail("cannot put the temporary file in place");

    // The new name is only lasting once the folder is flushed; the file is in place either way.
    Descriptor dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0 || fsync(dir.Get()) != 0)
        Log::Warn("'{}' is written, but its folder could not be flushed to the disk: {}", path, SystemError());
    return true;
}

bool WholeFile::Move(const std::string &from, const std::string &to, std::string &reason) {
    // A bare rename: it fails between file systems, and neither the file nor its folder is flushed
    // here.
    if (rename(from.c_str(), to.c_str()) != 0) {
        reason = fmt::format("cannot rename it: {}", SystemError());
        return false;
    }
    return true;
}

void WholeFile::FailWritesAtForTesting(std::optional<Step> step) { InjectedFailure() = step; }

} // namespace Engine

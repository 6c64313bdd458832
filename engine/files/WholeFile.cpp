#include "engine/files/WholeFile.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Engine {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUniqueTail = "XXXXXX"; // mkostemp puts six letters or digits there

// ".<target>.XXXXXX": hidden, and never the name of a document itself.
std::string TemporaryPattern(std::string_view target) { return fmt::format(".{}.{}", target, kUniqueTail); }

std::optional<WholeFile::Step> &InjectedFailure() {
    static std::optional<WholeFile::Step> step;
    return step;
}

// True when the test hook makes `step` fail; errno is then set as the system would.
bool Injected(WholeFile::Step step) {
    if (InjectedFailure() != step) return false;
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
    bool Close() {
        if (_fd < 0) return true;
        const int result = close(_fd);
        _fd = -1;
        return result == 0;
    }

private:
    int _fd;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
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
                     ByteOrderMark mark, Refusal *refusal) {
    Refusal ignored = Refusal::None;
    Refusal &why = refusal ? *refusal : ignored;
    why = Refusal::System;
    // Opened without waiting, then judged by what was opened: a named pipe
    // would otherwise hold the open until a writer came, and a check of the
    // name first could be answered by something else than what gets opened.
    Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) {
        if (errno == ENOENT) why = Refusal::Missing;
        reason = fmt::format("cannot open it: {}", SystemError());
        return false;
    }
    struct stat info {};
    if (fstat(file.Get(), &info) != 0) {
        reason = fmt::format("cannot read it: {}", SystemError());
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        why = Refusal::NotPlain;
        reason = "it is a folder, not a file";
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        why = Refusal::NotPlain;
        reason = "it is not a plain file";
        return false;
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    if (size > limit) {
        why = Refusal::TooLarge;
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
            if (errno == EINTR) continue;
            reason = fmt::format("cannot read it: {}", SystemError());
            return false;
        }
        if (got == 0) break;
        if (static_cast<std::size_t>(got) > limit - read.size()) {
            why = Refusal::TooLarge;
            reason = fmt::format("it holds more than the {} bytes it may", limit);
            return false;
        }
        read.append(chunk, static_cast<std::size_t>(got));
    }
    if (mark == ByteOrderMark::Skip && std::string_view(read).starts_with(kByteOrderMark))
        read.erase(0, kByteOrderMark.size());
    bytes = std::move(read);
    why = Refusal::None;
    return true;
}

bool WholeFile::Exists(const std::string &path) {
    struct stat info {};
    // lstat does not follow a symbolic link, so a link whose target is gone still counts as
    // present.
    return lstat(path.c_str(), &info) == 0;
}

bool WholeFile::Write(const std::string &path, std::string_view bytes, std::string &reason) {
    const std::string folder = FolderOf(path);
    // mkostemp names the temporary file uniquely, so two writers never share one
    std::string temporary = (fs::path(folder) / TemporaryPattern(fs::path(path).filename().string())).string();
    Descriptor file(Injected(Step::CreateTemporary) ? -1 : mkostemp(temporary.data(), O_CLOEXEC));
    if (file.Get() < 0) {
        reason = fmt::format("cannot create a temporary file in {}: {}", folder, SystemError());
        return false;
    }
    auto fail = [&](const char *what) {
        reason = fmt::format("{}: {}", what, SystemError());
        file.Close();
        unlink(temporary.c_str());
        return false;
    };
    if (Injected(Step::WriteBytes) || !WriteAll(file.Get(), bytes)) return fail("cannot write the temporary file");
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

bool WholeFile::IsTemporaryName(std::string_view name, std::string_view target) {
    const std::string pattern = TemporaryPattern(target);
    if (target.empty() || name.size() != pattern.size()) return false;
    const std::size_t tail = pattern.size() - kUniqueTail.size();
    if (name.substr(0, tail) != std::string_view(pattern).substr(0, tail)) return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(tail), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

std::vector<std::string> WholeFile::RemoveLeftovers(const std::string &folder,
                                                    const std::vector<std::string> &targets) {
    std::vector<std::string> removed;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        const bool ours = std::any_of(targets.begin(), targets.end(),
                                      [&](const std::string &target) { return IsTemporaryName(name, target); });
        if (!ours) continue;
        // a link or a folder of that name is not something a write made
        std::error_code unknown;
        if (!fs::is_regular_file(it->symlink_status(unknown))) continue;
        if (unlink(it->path().c_str()) != 0) {
            Log::Warn("'{}' is left by a save that was cut short, but cannot be removed: {}", it->path().string(),
                      SystemError());
            continue;
        }
        Log::Info("Removed '{}', left by a save that was cut short", it->path().string());
        removed.push_back(name);
    }
    std::sort(removed.begin(), removed.end());
    return removed;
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

#pragma once

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <future>
#include <initializer_list>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Zindar::Testing {

// Named pipes with no writer, where a document is expected: a reader that
// opens one the ordinary way waits for a writer for ever.
struct NamedPipe {
    // Makes a pipe at every path; false when the system refuses one.
    static bool Make(std::initializer_list<std::filesystem::path> paths) {
        for (const auto &path : paths)
            if (mkfifo(path.c_str(), 0600) != 0) return false;
        return true;
    }

    static bool IsPipe(const std::filesystem::path &path) {
        struct stat info {};
        return lstat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
    }

    // Runs `work` and answers whether it ended within `deadline`. Past it a
    // watcher holds every pipe open for reading and writing, which lets
    // whoever waits to open one, reader or writer, go on, so a failing test
    // still ends.
    static bool EndsInTime(const std::vector<std::filesystem::path> &pipes, const std::function<void()> &work,
                           std::chrono::milliseconds deadline = std::chrono::seconds(5)) {
        std::promise<void> done;
        std::shared_future<void> ended = done.get_future().share();
        std::atomic<bool> released{false};
        std::thread watcher([&pipes, ended, deadline, &released] {
            if (ended.wait_for(deadline) == std::future_status::ready) return;
            released = true;
            std::vector<int> held;
            for (const auto &pipe : pipes)
                if (const int fd = open(pipe.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC); fd >= 0) held.push_back(fd);
            ended.wait();
            for (const int fd : held) close(fd);
        });
        work();
        done.set_value();
        watcher.join();
        return !released;
    }
};

} // namespace Zindar::Testing

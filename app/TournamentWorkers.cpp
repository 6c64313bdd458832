/*
 * Forks one process per job, each with a pipe of its own, and gathers their lines in the parent
 * through a single poll loop. A worker writes a line after each match and leaves with an exit code
 * that tells how it went. The parent collects the bytes in that worker's buffer, hands on whole
 * lines, and at the end of the pipe reaps the worker and checks its exit code and line count. It
 * works out the match of a line from the worker's index and the lines already received, so both
 * sides must step through the matches alike.
 */
#include "app/TournamentWorkers.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <poll.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Sections: the worker's side, the parent's side.

namespace Zindar::App {

namespace {

constexpr int kIdleMilliseconds = 250;
constexpr std::size_t kChunk = 1u << 16; // bytes read at a time

// Exit codes of a worker, for the parent's message.
constexpr int kMatchFailed = 1;
constexpr int kPipeFailed = 3;
constexpr int kThrew = 4;

// --- the worker's side

bool WriteAll(int fd, const std::string &text) {
    // A pipe may accept only part of a long line, so each round goes on from the first unsent
    // byte; a call interrupted by a signal is repeated.
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// Never returns: a worker is a copy of the parent and must not run the
// parent's exit path (its buffers and destructors belong to the parent).
[[noreturn]] void RunWorker(int worker, int matches, int jobs, int fd, const TournamentWorkers::Play &play) {
    // every worker reads the same content: the first one's warnings stand for all, so a damaged file is
    // named once, not once per worker
    if (worker > 0) Engine::Log::SetSilent(true);
    int code = 0;
    // An exception must not get past here, or the copy would unwind into the parent's code that it
    // was forked from.
    try {
        std::string line;
        // With 3 jobs and 8 matches, worker 0 plays 1, 4, 7, worker 1 plays 2, 5, 8 and worker 2
        // plays 3, 6. TakeLines and MatchesOf count on the same stride.
        for (int match = worker + 1; match <= matches && code == 0; match += jobs) {
            line.clear();
            const bool played = play(match, line);
            line += '\n';
            // Sent before the result is looked at, so the line of a failed match still reaches the
            // parent with its reason.
            if (!WriteAll(fd, line))
                code = kPipeFailed;
            else if (!played)
                code = kMatchFailed;
        }
    } catch (const std::exception &) {
        code = kThrew;
    } catch (...) {
        code = kThrew;
    }
    close(fd);
    _exit(code);
}

// --- the parent's side

struct Worker {
    pid_t pid = -1;
    // The parent's read end; -1 once closed, which takes the worker out of the poll.
    int fd = -1;
    std::string buffer; // bytes after the last line break
    int lines = 0;
    int expected = 0;
    // After the wait the system may give the pid to another process, so StopAll must not signal or
    // wait for it again.
    bool reaped = false;
};

// Counts from 1 for the reader, which is also the worker's first match: index 1 of 4 jobs reads
// "worker 2 of 4 (matches from 2, every 4)".
std::string Describe(int index, int jobs) {
    return fmt::format("worker {} of {} (matches from {}, every {})", index + 1, jobs, index + 1, jobs);
}

std::string HowItEnded(int status) {
    if (WIFSIGNALED(status))
        return fmt::format("was killed by signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)));
    if (WIFEXITED(status)) {
        switch (WEXITSTATUS(status)) {
        case kMatchFailed:
            return "stopped at a match that failed";
        case kPipeFailed:
            return "could not write to its pipe";
        case kThrew:
            return "stopped on an exception";
        default:
            return fmt::format("exited with status {}", WEXITSTATUS(status));
        }
    }
    return "ended abnormally";
}

void Reap(Worker &worker, int &status) {
    while (waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {}
    worker.reaped = true;
}

// Kills whoever still runs and waits for every worker, so none is left behind.
void StopAll(std::vector<Worker> &workers) {
    // All are killed before any is waited for, so no wait lasts until a match has been played out.
    for (Worker &worker : workers) {
        if (worker.fd >= 0) {
            close(worker.fd);
            worker.fd = -1;
        }
        if (worker.pid > 0 && !worker.reaped) kill(worker.pid, SIGKILL);
    }
    for (Worker &worker : workers) {
        int status = 0;
        if (worker.pid > 0 && !worker.reaped) Reap(worker, status);
    }
}

// Hands every whole line in the buffer on; false with the reason on a refusal.
bool TakeLines(Worker &worker, int index, int jobs, const TournamentWorkers::Receive &receive, std::string &error) {
    std::size_t start = 0;
    for (std::size_t end; (end = worker.buffer.find('\n', start)) != std::string::npos; start = end + 1) {
        if (worker.lines >= worker.expected) {
            error = fmt::format("{} sent more lines than it has matches", Describe(index, jobs));
            return false;
        }
        // For index 1 of 3 jobs with 2 lines already received this gives 1 + 1 + 2 * 3 = 8, the
        // worker's third match.
        const int match = index + 1 + worker.lines * jobs;
        ++worker.lines;
        std::string reason;
        // The view points into the buffer, which is erased below, so the receiver may use it only
        // during the call.
        if (!receive(index, match, std::string_view(worker.buffer).substr(start, end - start), reason)) {
            error = fmt::format("{}, match {}: {}", Describe(index, jobs), match, reason);
            return false;
        }
    }
    worker.buffer.erase(0, start);
    // What remains is an unfinished line; the limit stops the buffer from growing on and on when
    // no line break comes.
    if (worker.buffer.size() > TournamentWorkers::kLongestLine) {
        error =
            fmt::format("{} sent a line longer than {} bytes", Describe(index, jobs), TournamentWorkers::kLongestLine);
        return false;
    }
    return true;
}

// The pipe ended: the worker must have sent all its lines and exited cleanly.
bool Finish(Worker &worker, int index, int jobs, std::string &error) {
    close(worker.fd);
    worker.fd = -1;
    int status = 0;
    Reap(worker, status);
    const std::string who = Describe(index, jobs);
    // The exit status is judged before the line count, because it names the cause where missing
    // lines are only the result.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error =
            fmt::format("{} {} ({} of its {} matches sent)", who, HowItEnded(status), worker.lines, worker.expected);
        return false;
    }
    if (!worker.buffer.empty()) {
        error = fmt::format("{} ended in the middle of a line", who);
        return false;
    }
    if (worker.lines != worker.expected) {
        error = fmt::format("{} ended after {} of its {} matches", who, worker.lines, worker.expected);
        return false;
    }
    return true;
}

bool Start(std::vector<Worker> &workers, int matches, int jobs, const TournamentWorkers::Play &play,
           std::string &error) {
    // what the parent buffered must not be written again by every copy
    std::fflush(nullptr);
    for (int index = 0; index < jobs; ++index) {
        int ends[2];
        // O_CLOEXEC takes effect on exec, not on fork, so both processes still close the ends they
        // do not use by hand.
        if (pipe2(ends, O_CLOEXEC) != 0) {
            error = fmt::format("cannot make a pipe for worker {}: {}", index + 1, std::strerror(errno));
            return false;
        }
        const pid_t pid = fork();
        if (pid < 0) {
            error = fmt::format("cannot start worker {}: {}", index + 1, std::strerror(errno));
            close(ends[0]);
            close(ends[1]);
            return false;
        }
        if (pid == 0) {
            close(ends[0]);
            for (const Worker &other : workers) close(other.fd); // the siblings' pipes are the parent's business
            RunWorker(index, matches, jobs, ends[1], play);
        }
        // While any write end is open, read does not report the end of the pipe. Closing it before
        // the next fork also keeps later workers from inheriting it.
        close(ends[1]);
        Worker &worker = workers.emplace_back();
        worker.pid = pid;
        worker.fd = ends[0];
        worker.expected = TournamentWorkers::MatchesOf(index, matches, jobs);
    }
    return true;
}

} // namespace

bool TournamentWorkers::Run(int matches, int jobs, const Play &play, const Receive &receive, const Idle &idle,
                            std::string &error) {
    std::vector<Worker> workers;
    workers.reserve(static_cast<std::size_t>(jobs));
    if (!Start(workers, matches, jobs, play, error)) {
        // Workers forked before the failure are already playing and have to be stopped too.
        StopAll(workers);
        return false;
    }
    std::vector<pollfd> watched;
    std::vector<int> owners; // worker index of each watched pipe
    std::string chunk(kChunk, '\0');
    for (;;) {
        watched.clear();
        owners.clear();
        for (std::size_t i = 0; i < workers.size(); ++i) {
            if (workers[i].fd < 0) continue;
            watched.push_back({workers[i].fd, POLLIN, 0});
            owners.push_back(static_cast<int>(i));
        }
        // A pipe leaves the watch only through Finish when the run goes well, so none left means
        // that each worker sent all its lines and exited with 0.
        if (watched.empty()) return true;
        const int ready = poll(watched.data(), watched.size(), kIdleMilliseconds);
        if (ready < 0 && errno != EINTR) {
            error = fmt::format("cannot wait for the workers: {}", std::strerror(errno));
            StopAll(workers);
            return false;
        }
        // Called after every wake, so it runs more often than the timeout alone would give when
        // lines come quickly.
        if (idle) idle();
        for (std::size_t k = 0; ready > 0 && k < watched.size(); ++k) {
            // A hang-up counts as readable: the pipe may still hold bytes, which read returns
            // first, and only then does it answer 0 and lead to Finish.
            if (!(watched[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const int index = owners[k];
            Worker &worker = workers[static_cast<std::size_t>(index)];
            // One read per pipe and round, at most 65536 bytes, so a busy worker does not hold up
            // the others; the next poll reports what is left.
            const ssize_t got = read(worker.fd, chunk.data(), chunk.size());
            if (got < 0 && errno == EINTR) continue;
            bool ok = true;
            if (got > 0) {
                worker.buffer.append(chunk.data(), static_cast<std::size_t>(got));
                ok = TakeLines(worker, index, jobs, receive, error);
            } else if (got == 0) {
                ok = Finish(worker, index, jobs, error);
            } else {
                error = fmt::format("cannot read from worker {}: {}", index + 1, std::strerror(errno));
                ok = false;
            }
            if (!ok) {
                StopAll(workers);
                return false;
            }
        }
    }
}

} // namespace Zindar::App

#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

// Answers of an outside service, delivered on the main loop a fixed number of
// frames after the request, as a network round trip would be. Counting frames
// rather than seconds keeps headless runs and tests reproducible.
class PendingAnswers {
public:
    explicit PendingAnswers(int delayFrames = 1) { SetDelayFrames(delayFrames); }

    // At least one frame: an answer never arrives inside the call that asked.
    void SetDelayFrames(int frames) { _delayFrames = frames < 1 ? 1 : frames; }
    int DelayFrames() const { return _delayFrames; }

    // Runs `answer` on the DelayFrames()-th Update from now (or the
    // `frames`-th); answers due on the same frame run in the order posted.
    void Post(std::function<void()> answer);
    void Post(std::function<void()> answer, int frames);

    // One frame. Answers posted by an answer wait for their own delay.
    void Update();
    // Forgets every answer not yet delivered.
    void Clear();
    bool Empty() const;

private:
    struct Entry {
        std::uint64_t dueFrame = 0;
        std::function<void()> answer;
    };

    std::vector<Entry> _entries;
    std::uint64_t _frame = 0;
    int _delayFrames = 1;
    bool _updating = false;
};

} // namespace Engine

/*
 * Queues callbacks by frame number and runs those that are due, in posting order, from Update.
 * Spent entries are emptied first and erased only after the loop.
 */
#include "engine/services/PendingAnswers.h"

#include <algorithm>
#include <utility>

namespace Engine {

void PendingAnswers::Post(std::function<void()> answer) { Post(std::move(answer), _delayFrames); }

void PendingAnswers::Post(std::function<void()> answer, int frames) {
    if (!answer) return;
    // At least one frame, so an answer cannot run in the Update that posts it. Posted at frame 10,
    // a delay of 6 is due at 16 and a delay of 0 at 11.
    const std::uint64_t delay = frames < 1 ? 1u : static_cast<std::uint64_t>(frames);
    _entries.push_back(Entry{_frame + delay, std::move(answer)});
}

void PendingAnswers::Update() {
    ++_frame;
    if (_entries.empty()) return;
    _updating = true;
    // Index loop: an answer may post more answers, which grows the vector.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count && i < _entries.size(); ++i) {
        if (!_entries[i].answer || _entries[i].dueFrame > _frame) continue;
        // Moved out before the call, because an answer that posts may reallocate the vector under
        // it.
        std::function<void()> answer = std::move(_entries[i].answer);
        _entries[i].answer = nullptr;
        answer();
    }
    _updating = false;
    std::erase_if(_entries, [](const Entry &entry) { return !entry.answer; });
}

void PendingAnswers::Clear() {
    if (!_updating) {
        _entries.clear();
        return;
    }
    // During Update the entries are only emptied; the loop skips them and the final erase removes
    // them.
    for (Entry &entry : _entries) entry.answer = nullptr;
}

bool PendingAnswers::Empty() const {
    return std::none_of(_entries.begin(), _entries.end(), [](const Entry &entry) { return bool(entry.answer); });
}

} // namespace Engine

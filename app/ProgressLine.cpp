/*
 * Rewrites one status line in place: each draw starts with a carriage return and ends without a
 * newline. Update asks the clock whether a draw is due, and Clear, which the destructor also runs,
 * blanks what was drawn.
 */
#include "app/ProgressLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <ostream>
#include <unistd.h>
#include <utility>

namespace Zindar::App {

ProgressLine::ProgressLine(std::ostream &out, bool isTerminal, Clock clock)
    : _out(out), _enabled(isTerminal), _clock(std::move(clock)) {
    if (_enabled) _start = _clock();
}

ProgressLine::~ProgressLine() { Clear(); }

void ProgressLine::Update(int match, int matches, double simulatedSeconds) {
    if (!_enabled) return;
    const double now = _clock();
    if (now - _start < kDelay) return;
    // With no line on screen the interval does not count, so the first draw, or one after Clear,
    // need not wait for it.
    if (_drawn && now - _lastDraw < kInterval) return;
    _lastDraw = now;
    _text.clear();
    _text += '\r';
    fmt::format_to(std::back_inserter(_text), "match {} of {}, simulated {:.1f} s", match, matches, simulatedSeconds);
    const std::size_t width = _text.size() - 1; // ASCII only
    // a shorter line leaves the tail of the longer one behind
    if (width < _shownWidth) _text.append(_shownWidth - width, ' ');
    // The widest line is kept, not the last: after 40 columns, a line of 38 gets 2 spaces and the
    // width stays 40.
    _shownWidth = std::max(_shownWidth, width);
    _out << _text << std::flush;
    _drawn = true;
}

void ProgressLine::Clear() {
    if (!_drawn) return;
    _text.assign(1, '\r');
    _text.append(_shownWidth, ' ');
    _text += '\r';
    _out << _text << std::flush;
    _drawn = false;
    _shownWidth = 0;
}

bool ProgressLine::StandardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

double ProgressLine::SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace Zindar::App

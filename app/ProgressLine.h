#pragma once

#include <functional>
#include <iosfwd>
#include <string>

namespace Zindar::App {

// A status line for a long run, "match k of n, simulated 123.4 s", drawn on a
// terminal and rewritten in place. It appears only once the run has taken
// kDelay seconds of wall time, is redrawn at most every kInterval seconds and
// is erased by Clear. When the stream is not a terminal it writes nothing, so
// piped output is the same byte for byte. Wall time is read for this display
// only; the game never sees it.
class ProgressLine {
public:
    using Clock = std::function<double()>; // wall seconds from any origin

    static constexpr double kDelay = 2.0;     // seconds before the first draw
    static constexpr double kInterval = 0.25; // seconds between draws

    ProgressLine(std::ostream &out, bool isTerminal, Clock clock = SteadySeconds);
    ~ProgressLine();

    // Cheap when it does not draw, so it may be called every frame.
    void Update(int match, int matches, double simulatedSeconds);
    // Erases the line when one is shown.
    void Clear();

    // True when the process's standard error is a terminal.
    static bool StandardErrorIsTerminal();
    static double SteadySeconds();

private:
    std::ostream &_out;
    bool _enabled;
    Clock _clock;
    double _start = 0.0;
    double _lastDraw = 0.0;
    bool _drawn = false;
    std::size_t _shownWidth = 0; // columns of the line on screen
    std::string _text;           // reused
};

} // namespace Zindar::App

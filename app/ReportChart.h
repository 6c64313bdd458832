#pragma once

#include <string>

namespace Zindar::App {

class BalanceReport;

// The balance report as one self-contained SVG page: bars of kills by
// damage source, bars of wins by car type and a histogram of kills per
// minute per match, each with its title, axis labels and values.
class ReportChart {
public:
    static std::string Svg(const BalanceReport &report);

    // Whether a file (a chart, a screenshot) could be written at `path`: its
    // folder exists and a file can be made in it (one is made and removed)
    // and the path is not a folder. False with the reason.
    static bool CheckTarget(const std::string &path, std::string &error);
    // Writes atomically: a temporary file in the same folder, then a rename,
    // so a reader never sees half a chart. False with the reason.
    static bool Write(const BalanceReport &report, const std::string &path, std::string &error);
};

} // namespace Zindar::App

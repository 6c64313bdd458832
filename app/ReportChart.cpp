/*
 * Draws a balance report as SVG text and puts it in a file. Svg appends everything to one string:
 * a header, then three panels spaced kPanelHeight apart. Each panel begins with Frame, which picks
 * the axis and returns the Plot that turns values into page positions for the bars. CheckTarget
 * and Write take their temporary name from the same pattern, so the check makes the same kind of
 * file in the same folder as the write does. Failures come back as false with the reason in error.
 */
#include "app/ReportChart.h"

#include "app/BalanceReport.h"
#include "app/MatchRecord.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Sections: drawing helpers, the page, writing the file.

namespace Zindar::App {

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 820;
constexpr int kHeaderHeight = 90;
// A panel must hold what hangs below its plot: the plot ends at 56 + 200 = 256, the bar labels sit
// at 276 and the axis label at 306, inside the 330.
constexpr int kPanelHeight = 330;
constexpr int kLeft = 90; // room for the tick values and the vertical axis label
constexpr int kRight = 30;
constexpr int kPlotTop = 56; // from the top of a panel
constexpr int kPlotHeight = 200;
constexpr const char *kInk = "#222";
constexpr const char *kGrid = "#ddd";

// --- drawing helpers

std::string Escape(const std::string &text) {
    // Each source character is looked at once and the result goes into a new string, so the
    // ampersand of an inserted entity is not escaped again.
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// Only the text is escaped. The anchor and extra go into the tag as they are, so extra must be
// well-formed attributes and begin with a space.
void Text(std::string &svg, double x, double y, const std::string &text, const char *anchor = "middle", int size = 13,
          const char *extra = "") {
    fmt::format_to(std::back_inserter(svg),
                   "<text x=\"{:.1f}\" y=\"{:.1f}\" font-size=\"{}\" text-anchor=\"{}\"{}>{}</text>\n", x, y, size,
                   anchor, extra, Escape(text));
}

// A round step (1, 2 or 5 times a power of ten, whole at least) that divides
// 0 ... top into about four parts.
double TickStep(double top) {
    // The logarithm below needs a value above zero.
    if (top <= 0.0) return 1.0;
    const double raw = top / 4.0;
    // The power of ten at or below the raw step. For a top of 110 the raw step is 27.5 and the
    // power 10; 27.5 is over 20 but not over 50, so the step is 50.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double step = raw <= power         ? power
                        : raw <= 2.0 * power ? 2.0 * power
                        : raw <= 5.0 * power ? 5.0 * power
                                             : 10.0 * power;
    // Tick values are printed without decimals, so a step below 1 would show the same number on
    // several grid lines.
    return std::max(step, 1.0);
}

struct Plot {
    double top = 0.0; // page y of the plot's top edge
    double axisMax = 1.0;
    // SVG's y grows downwards, so 0 lands on the bottom edge, top + 200, and axisMax on the top
    // edge. The division needs axisMax above zero, which Frame sees to.
    double Y(double value) const { return top + kPlotHeight - kPlotHeight * value / axisMax; }
    static double Width() { return kWidth - kLeft - kRight; }
};

// Title, vertical axis with grid lines and tick values, the axis labels.
Plot Frame(std::string &svg, double panelTop, const std::string &title, const std::string &xLabel,
           const std::string &yLabel, double highest) {
    Plot plot;
    plot.top = panelTop + kPlotTop;
    // headroom over the highest bar for its value
    const double step = TickStep(highest * 1.1);
    // The axis ends on a whole step: a highest bar of 100 asks for 110, the step is 50 and the
    // axis runs to 150. When every bar is zero the maximum with step leaves 1, not a zero to
    // divide by.
    plot.axisMax = std::max(step, std::ceil(highest * 1.1 / step) * step);
    Text(svg, kWidth / 2.0, panelTop + 30, title, "middle", 17, " font-weight=\"bold\"");
    // The half step of slack keeps the last grid line when the repeated additions drift slightly
    // above axisMax.
    for (double tick = 0.0; tick <= plot.axisMax + step / 2; tick += step) {
        const double y = plot.Y(tick);
        fmt::format_to(std::back_inserter(svg),
                       "<line x1=\"{}\" y1=\"{:.1f}\" x2=\"{}\" y2=\"{:.1f}\" stroke=\"{}\"/>\n", kLeft, y,
                       kWidth - kRight, y, kGrid);
        Text(svg, kLeft - 8, y + 4, fmt::format("{:.0f}", tick), "end", 12);
    }
    fmt::format_to(std::back_inserter(svg),
                   "<line x1=\"{0}\" y1=\"{1:.1f}\" x2=\"{0}\" y2=\"{2:.1f}\" stroke=\"{3}\"/>\n", kLeft, plot.top,
                   plot.top + kPlotHeight, kInk);
    fmt::format_to(std::back_inserter(svg),
                   "<line x1=\"{0}\" y1=\"{1:.1f}\" x2=\"{2}\" y2=\"{1:.1f}\" stroke=\"{3}\"/>\n", kLeft,
                   plot.top + kPlotHeight, kWidth - kRight, kInk);
    const double middle = plot.top + kPlotHeight / 2.0;
    // The label is placed at 0, 0 because the transform does the placing: it moves the origin to
    // the axis and turns the text around its own middle.
    Text(svg, 0, 0, yLabel, "middle", 13,
         fmt::format(" transform=\"translate(28 {:.1f}) rotate(-90)\"", middle).c_str());
    Text(svg, kLeft + Plot::Width() / 2.0, plot.top + kPlotHeight + 50, xLabel, "middle", 13);
    return plot;
}

struct Bar {
    std::string label;
    double value = 0.0;
    std::string shown; // above the bar
};

void Bars(std::string &svg, double panelTop, const std::string &title, const std::string &xLabel,
          const std::string &yLabel, const std::vector<Bar> &bars, const char *colour) {
    double highest = 0.0;
    for (const Bar &bar : bars) highest = std::max(highest, bar.value);
    const Plot plot = Frame(svg, panelTop, title, xLabel, yLabel, highest);
    const double slot = Plot::Width() / static_cast<double>(bars.size());
    const double width = slot * 0.6;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        // A bar fills 60% of its slot, and the other 40% is split evenly on both sides so that the
        // bar and its label share a centre.
        const double x = kLeft + slot * static_cast<double>(i) + (slot - width) / 2.0;
        const double y = plot.Y(bars[i].value);
        fmt::format_to(std::back_inserter(svg),
                       "<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\" fill=\"{}\"/>\n", x, y,
                       width, plot.top + kPlotHeight - y, colour);
        Text(svg, x + width / 2.0, y - 6, bars[i].shown, "middle", 12);
        Text(svg, x + width / 2.0, plot.top + kPlotHeight + 20, bars[i].label, "middle", 13);
    }
}

void Histogram(std::string &svg, double panelTop, const BalanceReport &report) {
    const std::vector<BalanceReport::Bin> &bins = report.Histogram();
    double highest = 0.0;
    for (const BalanceReport::Bin &bin : bins) highest = std::max(highest, static_cast<double>(bin.matches));
    const Plot plot =
        Frame(svg, panelTop, "Kills per minute, match by match", "kills per minute in a match", "matches", highest);
    // The empty frame stays on the page. The code below needs at least one bin for front and back.
    if (bins.empty()) return;
    const double slot = Plot::Width() / static_cast<double>(bins.size());
    // bin widths are 1, 2 or 5 times a power of ten: enough decimals to tell the edges apart
    const double width = bins.front().to - bins.front().from;
    // A width of 0.5 has a logarithm of about -0.3, floored to -1, which gives 1 decimal; a width
    // of 20 gives -1, raised to 0. The tiny addition keeps a width that rounding left just under
    // 0.1 from being floored to -2 and shown with 2 decimals.
    const int decimals = std::clamp(static_cast<int>(-std::floor(std::log10(width) + 1e-9)), 0, 6);
    auto edge = [decimals](double value) { return fmt::format("{:.{}f}", value, decimals); };
    for (std::size_t i = 0; i < bins.size(); ++i) {
        const double x = kLeft + slot * static_cast<double>(i);
        const double y = plot.Y(bins[i].matches);
        fmt::format_to(std::back_inserter(svg),
                       "<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\" fill=\"#59a14f\" "
                       "stroke=\"white\"/>\n",
                       x + 1, y, slot - 2, plot.top + kPlotHeight - y);
        // An empty bin has no bar, and a row of zeros along the axis would only crowd the edge
        // labels.
        if (bins[i].matches > 0) Text(svg, x + slot / 2.0, y - 6, fmt::format("{}", bins[i].matches), "middle", 12);
        Text(svg, x, plot.top + kPlotHeight + 20, edge(bins[i].from), "middle", 12);
    }
    // The loop labels the left edge of each bin, so the right edge of the last one is still to be
    // written.
    Text(svg, kLeft + Plot::Width(), plot.top + kPlotHeight + 20, edge(bins.back().to), "middle", 12);
}

std::string Percent(double part, double total) {
    // A report without kills or matches gives 0.0% here, not a division by zero.
    return fmt::format("{:.1f}%", total > 0.0 ? 100.0 * part / total : 0.0);
}

// --- writing the file

fs::path FolderOf(const std::string &path) {
    const fs::path parent = fs::path(path).parent_path();
    // A bare file name has no parent path; the dot makes it mean the current folder, which the
    // checks and the temporary name can use.
    return parent.empty() ? fs::path(".") : parent;
}

} // namespace

// --- the page

std::string ReportChart::Svg(const BalanceReport &report) {
    const int height = kHeaderHeight + 3 * kPanelHeight;
    std::string svg;
    fmt::format_to(std::back_inserter(svg),
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" "
                   "font-family=\"DejaVu Sans, Helvetica, Arial, sans-serif\" fill=\"{2}\">\n"
                   "<title>Zindar balance report</title>\n"
                   "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n",
                   kWidth, height, kInk);
    Text(svg, kWidth / 2.0, 34, "Zindar balance report", "middle", 22, " font-weight=\"bold\"");
    Text(svg, kWidth / 2.0, 58,
         fmt::format("{} matches of {} participants, {:.1f} s each, seed {}", report.Matches(), report.Players(),
                     report.MatchSeconds(), report.Seed()),
         "middle", 14);
    const std::string firstKill = report.HasFirstKills()
                                      ? fmt::format("first kill after {:.1f} s (median)", report.FirstKillMedian())
                                      : std::string("no kills");
    Text(svg, kWidth / 2.0, 78, fmt::format("{:.3f} kills per minute overall; {}", report.KillsPerMinute(), firstKill),
         "middle", 14);

    long long allKills = 0;
    // The sum over all sources is the whole that the percentages above the bars are taken of.
    for (long long kills : report.KillsBySource()) allKills += kills;
    std::vector<Bar> sources;
    for (int i = 0; i < MatchRecord::kSources; ++i) {
        const double kills = static_cast<double>(report.KillsBySource()[static_cast<std::size_t>(i)]);
        sources.push_back({MatchRecord::SourceName(i), kills,
                           fmt::format("{:.0f} ({})", kills, Percent(kills, static_cast<double>(allKills)))});
    }
    Bars(svg, kHeaderHeight, "Kills by damage source", "damage source", "kills", sources, "#4e79a7");

    std::vector<Bar> cars;
    for (int i = 0; i < MatchRecord::kCarTypes; ++i) {
        // The share is of the matches played, not of the wins added up over the car types.
        const double wins = report.CarTypes()[static_cast<std::size_t>(i)].wins;
        cars.push_back(
            {MatchRecord::CarName(i), wins, fmt::format("{:.0f} ({})", wins, Percent(wins, report.Matches()))});
    }
    Bars(svg, kHeaderHeight + kPanelHeight, "Wins by car type", "car type of the winner", "matches won", cars,
         "#f28e2b");

    Histogram(svg, kHeaderHeight + 2 * kPanelHeight, report);
    svg += "</svg>\n";
    return svg;
}

namespace {

// mkstemp's pattern of the file written beside `path` and renamed over it.
std::string TemporaryPattern(const std::string &path) {
    // The temporary file lies in the target's own folder because rename cannot move a file from
    // one file system to another.
    return (FolderOf(path) / ("." + fs::path(path).filename().string() + ".XXXXXX")).string();
}

} // namespace

bool ReportChart::CheckTarget(const std::string &path, std::string &error) {
    if (path.empty()) {
        error = "the file name is empty";
        return false;
    }
    std::error_code code;
    // The overload with an error code does not throw. A path that does not exist yet gives false,
    // so it passes on to the folder check.
    if (fs::is_directory(path, code)) {
        error = fmt::format("{} is a folder; name a file in it", path);
        return false;
    }
    const fs::path folder = FolderOf(path);
    if (!fs::is_directory(folder, code)) {
        error = fmt::format("the folder {} does not exist", folder.string());
        return false;
    }
    // the temporary file Write makes, made and removed: not access(), which root passes on a
    // folder it cannot write (a read-only mount, /proc), and a name too long is found here too
    std::string probe = TemporaryPattern(path);
    // mkstemp writes the name it chose over the X characters, so it needs a writable string, and
    // the unlink below then removes the right file.
    const int fd = mkstemp(probe.data());
    if (fd < 0) {
        error = fmt::format("no file can be made in the folder {} ({})", folder.string(), std::strerror(errno));
        return false;
    }
    close(fd);
    unlink(probe.c_str());
    return true;
}

bool ReportChart::Write(const BalanceReport &report, const std::string &path, std::string &error) {
    // Checked before the page is drawn, so a bad path gets its plain reason and costs no drawing.
    if (!CheckTarget(path, error)) return false;
    const std::string svg = Svg(report);
    std::string temporary = TemporaryPattern(path);
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        error = fmt::format("cannot make a temporary file beside {}: {}", path, std::strerror(errno));
        return false;
    }
    // mkstemp makes it private; a chart is as readable as any file the user makes
    const mode_t mask = umask(0);
    // The mask can be read only by setting another, so the old one is put back at once. With a
    // mask of 022 the chart gets mode 0644.
    umask(mask);
    bool ok = fchmod(fd, 0666 & ~mask) == 0;
    // One write may take only part of the data, so the loop goes on from done until the whole page
    // is out.
    for (std::size_t done = 0; ok && done < svg.size();) {
        const ssize_t wrote = write(fd, svg.data() + done, svg.size() - done);
        // A signal arriving before any byte was written is no failure; the same piece is tried
        // again.
        if (wrote < 0 && errno == EINTR) continue;
        // A result of 0 counts as a failure too, or the loop could go round without getting
        // further.
        ok = wrote > 0;
        done += ok ? static_cast<std::size_t>(wrote) : 0;
    }
    // The data is flushed to the disk before the rename, so the final name does not come to stand
    // for contents still unwritten.
    ok = ok && fsync(fd) == 0;
    // Saved now because close may change errno.
    const int writeError = errno;
    // close stands first in the condition so that the descriptor is released even when the writing
    // failed.
    ok = close(fd) == 0 && ok;
    if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
        // If ok still holds, the rename is what failed and errno is its own. The message is built
        // before unlink, which could change errno.
        error = fmt::format("cannot write {}: {}", path, std::strerror(ok ? errno : writeError));
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace Zindar::App

/*
 * Draws run results as two SVG strings, built by appending markup. Small helpers format numbers,
 * percentages and dates, and open the svg element with a label for screen readers. Each chart
 * works in viewBox units, answers empty input with a short sentence in the picture, and otherwise
 * turns its values into positions or widths.
 */
#include "SvgCharts.h"

#include "HtmlPage.h"
#include "xapi/Iso8601.h"
#include "xapi/XapiVocabulary.h"

#include <cstdio>
#include <string_view>

namespace report {

namespace {

std::string Fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Adding a half before the cast rounds to the nearest whole for shares of zero or more: 2 of 3
// gives 67%.
std::string Percent(double share) {
    return std::to_string(static_cast<int>(share * 100 + 0.5)) + "%";
}

std::string Day(TimePoint when) {
    return Iso8601::Timestamp(when).substr(0, 10);
}

// Gives only a viewBox, no width or height, so the page sets the size. The element stays open: the
// caller must close it.
std::string Open(int width, int height, std::string_view label) {
    return "<svg viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) +
           "\" role=\"img\" aria-label=\"" + HtmlPage::Escaped(label) + "\">";
}

}  // namespace

std::string SvgCharts::RunsOverTime(const std::vector<RunSummary>& runs) {
    // Small units, so that the text stays readable where a phone shrinks the chart to its width.
    constexpr int kWidth = 400, kHeight = 200;
    constexpr double kLeft = 44, kRight = 14, kTop = 14, kBottom = 36;
    // The margins hold the percentages at the left and the dates below, which leaves a plot of 342
    // by 150 units.
    const double plotWidth = kWidth - kLeft - kRight;
    const double plotHeight = kHeight - kTop - kBottom;
    std::string svg = Open(kWidth, kHeight, "Share of each run's minigames found, oldest run first");
    // SVG's y grows downwards, hence 1 minus the share: 100% lies at 14, 50% at 89, 0% at 164.
    for (const int percent : {0, 50, 100}) {
        const double y = kTop + plotHeight * (1 - percent / 100.0);
        svg += "<line class=\"axis\" x1=\"" + Fixed(kLeft) + "\" x2=\"" + Fixed(kWidth - kRight) +
               "\" y1=\"" + Fixed(y) + "\" y2=\"" + Fixed(y) + "\"/>";
        svg += "<text x=\"" + Fixed(kLeft - 6) + "\" y=\"" + Fixed(y + 4) + "\" text-anchor=\"end\">" +
               std::to_string(percent) + "%</text>";
    }
    // Must come before the code below, which reads the first and last run.
    if (runs.empty()) return svg + "<text x=\"200\" y=\"100\" text-anchor=\"middle\">No run yet</text></svg>";
    // Runs are spaced by position, not by date: three lie at 44, 215 and 386. A single run goes to
    // the middle, since the spacing would divide by zero.
    const auto x = [&](std::size_t i) {
        return runs.size() == 1 ? kLeft + plotWidth / 2
                                : kLeft + plotWidth * static_cast<double>(i) / (runs.size() - 1);
    };
    // A run out of 0 counts as 0%. A run of 3 of 4 lies at 14 + 150 * 0.25 = 51.5.
    const auto y = [&](const RunSummary& run) {
        const double share = run.outOf > 0 ? static_cast<double>(run.score) / run.outOf : 0.0;
        return kTop + plotHeight * (1 - share);
    };
    if (runs.size() > 1) {
        svg += "<polyline class=\"line\" points=\"";
        for (std::size_t i = 0; i < runs.size(); ++i)
            svg += (i ? " " : "") + Fixed(x(i)) + "," + Fixed(y(runs[i]));
        svg += "\"/>";
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const RunSummary& run = runs[i];
        svg += "<circle class=\"dot\" r=\"5\" cx=\"" + Fixed(x(i)) + "\" cy=\"" + Fixed(y(run)) +
               "\"><title>" + Day(run.when) + ": " + std::to_string(run.score) + " of " +
               std::to_string(run.outOf) + "</title></circle>";
    }
    const double labelY = kHeight - kBottom + 22;
    svg += "<text x=\"" + Fixed(x(0)) + "\" y=\"" + Fixed(labelY) + "\" text-anchor=\"" +
           (runs.size() == 1 ? "middle" : "start") + "\">" + Day(runs.front().when) + "</text>";
    if (runs.size() > 1)
        svg += "<text x=\"" + Fixed(x(runs.size() - 1)) + "\" y=\"" + Fixed(labelY) +
               "\" text-anchor=\"end\">" + Day(runs.back().when) + "</text>";
    return svg + "</svg>";
}

std::string SvgCharts::MissRateByIssueType(const std::array<MissCount, 5>& byIssueType) {
    constexpr int kWidth = 400, kRow = 40, kLabel = 64, kBar = 160;
    std::vector<std::pair<std::string, MissCount>> rows;
    for (std::size_t i = 0; i < byIssueType.size(); ++i) {
        // A type with nothing played has no share to show, so it gets no row.
        if (byIssueType[i].played == 0) continue;
        rows.emplace_back(
            i < XapiVocabulary::kIssueTypes.size() ? std::string(XapiVocabulary::kIssueTypes[i]) : "Other",
            byIssueType[i]);
    }
    // Keeps one row's height for the sentence when there are no rows: 48 units. Three rows take
    // 128.
    const int height = std::max<int>(1, static_cast<int>(rows.size())) * kRow + 8;
    std::string svg = Open(kWidth, height, "Share of minigames missed by issue type");
    if (rows.empty())
        return svg + "<text x=\"200\" y=\"28\" text-anchor=\"middle\">No minigame yet</text></svg>";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& [type, count] = rows[i];
        const int top = static_cast<int>(i) * kRow + 8;
        svg += "<text x=\"0\" y=\"" + std::to_string(top + 19) + "\">" + HtmlPage::Escaped(type) + "</text>";
        svg += "<rect class=\"track\" x=\"" + std::to_string(kLabel) + "\" y=\"" + std::to_string(top + 4) +
               "\" width=\"" + std::to_string(kBar) + "\" height=\"20\" rx=\"3\"/>";
        // Drawn over the full-width track, so a rate of 0.25 fills 40 of its 160 units.
        svg += "<rect class=\"bar\" x=\"" + std::to_string(kLabel) + "\" y=\"" + std::to_string(top + 4) +
               "\" width=\"" + Fixed(kBar * count.missRate()) + "\" height=\"20\" rx=\"3\"/>";
        svg += "<text x=\"" + std::to_string(kLabel + kBar + 10) + "\" y=\"" + std::to_string(top + 19) +
               "\">" + Percent(count.missRate()) + " missed (" + std::to_string(count.missed) + " of " +
               std::to_string(count.played) + ")</text>";
    }
    return svg + "</svg>";
}

}  // namespace report

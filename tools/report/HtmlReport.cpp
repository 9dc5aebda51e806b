/*
 * Turns the computed class results into HTML text, held in a map from file name to page, and
 * writes nothing to disk. Pages builds the class page first and then a page for each trainee, and
 * a trainee's position in results.trainees() ties the link in the class table to the page it
 * opens. The small formatters at the top turn missing values into words or a dash, so the page
 * builders can pass on what they have. Text from the store goes through Tag, Text or Cell, while
 * Raw takes markup put together here or by the charts.
 */
#include "HtmlReport.h"

#include "ClassResults.h"
#include "HtmlPage.h"
#include "SvgCharts.h"
#include "xapi/Iso8601.h"

#include <cstdio>

namespace report {

namespace {

// An ISO 8601 timestamp begins with ten characters of date, so "2024-05-01T08:30:15Z" gives
// "2024-05-01".
std::string Day(TimePoint when) {
    return Iso8601::Timestamp(when).substr(0, 10);
}

// "2024-05-01 08:30 UTC".
std::string Minute(TimePoint when) {
    // Position 10 holds the "T" and is skipped; positions 11 to 15 hold the hours and minutes. The
    // seconds are dropped.
    const std::string text = Iso8601::Timestamp(when);
    return text.substr(0, 10) + " " + text.substr(11, 5) + " UTC";
}

// Takes a pointer because a trainee may have no best or last run; null gives a dash, and a run
// with 7 of 10 gives "7/10".
std::string Score(const RunSummary* run) {
    return run ? std::to_string(run->score) + "/" + std::to_string(run->outOf) : "–";
}

std::string Percent(double share) {
    return std::to_string(static_cast<int>(share * 100 + 0.5)) + "%";
}

// One decimal, so 12.46 gives "12.5 s". snprintf never writes past the 32 bytes and ends the text
// with a null.
std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", seconds);
    return text;
}

// "12.5 s, an ad was open": the time the game stood still, and whether an ad held the trainee.
std::string PausedText(const PlayedMinigame& minigame) {
    // The dash and the ad note are independent: a minigame with no paused time but an open ad
    // reads "–, an ad was open".
    std::string text = minigame.pausedSeconds > 0 ? Seconds(minigame.pausedSeconds) : "–";
    if (minigame.adOpen) text += ", an ad was open";
    return text;
}

// The ended flag is tested before the ending, so a run without a known end is not shown with
// whatever value its ending field holds.
std::string_view EndingName(const RunSummary& run) {
    if (!run.ended) return "not told";
    switch (run.ending) {
        case RunEnding::Won:
            return "won";
        case RunEnding::Failed:
            return "failed";
        case RunEnding::GivenUp:
            return "given up";
    }
    // Reached only by a value outside the three enumerators. The switch has no default, so a
    // compiler can warn when a new ending is added without a name.
    return {};
}

// Shared by both kinds of page. The since and activity parts appear only when the query gave them.
// The partial text is followed directly by another sentence, so it has to bring its own full stop.
void Header(HtmlPage& page, const ReportSource& source, std::string_view title) {
    page.Tag("h1", title);
    std::string meta = "From " + source.store + ", read " + Minute(source.readAt);
    if (!source.since.empty()) meta += ", statements stored since " + source.since;
    if (!source.activity.empty()) meta += ", activity " + source.activity;
    page.Tag("p", meta, "class=\"meta\"");
    if (!source.partial.empty())
        page.Tag("p", "Partial report: " + source.partial + " The figures below leave those statements out.",
                 "class=\"banner\" role=\"alert\"");
}

// The number flag must match the one given to HeadRow for the same column, or heading and figures
// get different classes.
void Cell(HtmlPage& page, std::string_view text, bool number = false) {
    page.Tag("td", text, number ? "class=\"number\"" : "");
}

// Leaves the tbody and table open for the rows that follow; the caller has to write
// "</tbody></table>" itself, also when there are no rows.
void HeadRow(HtmlPage& page, std::initializer_list<std::pair<std::string_view, bool>> columns) {
    page.Raw("<thead><tr>");
    for (const auto& [name, number] : columns)
        page.Tag("th", name, number ? "scope=\"col\" class=\"number\"" : "scope=\"col\"");
    page.Raw("</tr></thead><tbody>");
}

// The bar and the text use the same rounding, so a rate of 0.375 gives a 38% wide bar beside
// "38%". The bar is hidden from screen readers because the text already says the figure.
void RateCell(HtmlPage& page, const MissCount& count) {
    page.Raw("<td class=\"number\"><span class=\"rate\" aria-hidden=\"true\"><i style=\"width:" +
             std::to_string(static_cast<int>(count.missRate() * 100 + 0.5)) + "%\"></i></span>");
    page.Text(Percent(count.missRate()));
    page.Raw("</td>");
}

std::string ClassPage(const ClassResults& results, const ReportSource& source) {
    HtmlPage page("Inspection training results");
    Header(page, source, "Inspection training results");
    std::size_t runs = 0;
    for (const TraineeSummary& trainee : results.trainees())
        runs += trainee.runs.size();
    page.Raw("<div class=\"cards\">");
    // The braced list needs pairs of one type, which is why the run total is a std::size_t like
    // the sizes beside it.
    for (const auto& [figure, label] :
         {std::pair{results.trainees().size(), "trainees"}, std::pair{runs, "runs"},
          std::pair{results.minigames().size(), "minigames played"}}) {
        page.Raw("<div class=\"card\">").Tag("b", std::to_string(figure)).Text(label).Raw("</div>");
    }
    page.Raw("</div>");

    page.Tag("h2", "Class", "id=\"class\"");
    // The note stands above the tables and does not replace them: with no trainees the headings
    // are still written, over an empty body.
    if (results.trainees().empty())
        page.Tag("p", "The store holds no statement of this game for this query.");
    page.Raw("<div class=\"scroll\"><table id=\"class-table\">");
    HeadRow(page, {{"Trainee", false},
                   {"Runs", true},
                   {"Best score", true},
                   {"Last score", true},
                   {"Last run", false},
                   {"Most-missed issue type", false}});
    // Counts by index because the position names the trainee's page. Pages uses the same index
    // over the same list, so sorting or filtering here alone would make links open the wrong
    // trainee.
    for (std::size_t i = 0; i < results.trainees().size(); ++i) {
        const TraineeSummary& trainee = results.trainees()[i];
        page.Raw("<tr><td><a href=\"" + HtmlReport::TraineePageName(i) + "\">")
            .Text(trainee.name)
            .Raw("</a></td>");
        Cell(page, std::to_string(trainee.runs.size()), true);
        Cell(page, Score(trainee.best()), true);
        Cell(page, Score(trainee.last()), true);
        Cell(page, trainee.last() ? Day(trainee.last()->when) : "–");
        const std::string_view most = trainee.mostMissed();
        Cell(page, most.empty() ? "nothing missed" : most);
        page.Raw("</tr>");
    }
    page.Raw("</tbody></table></div>");

    page.Tag("h2", "Issue parts across the class, the most missed first", "id=\"parts\"");
    page.Raw("<div class=\"scroll\"><table id=\"parts-table\">");
    HeadRow(page, {{"Issue part", false},
                   {"Minigame", false},
                   {"Issue type", false},
                   {"Played", true},
                   {"Missed", true},
                   {"Wrong taps", true},
                   {"Timed out", true},
                   {"Miss rate", true}});
    // Rows come in the order of results.parts(); nothing is sorted here, so the heading's "most
    // missed first" depends on that order.
    for (const PartSummary& part : results.parts()) {
        page.Raw("<tr>");
        // A part without a name is shown by its identifier, so the row can still be told from
        // others.
        Cell(page, part.partName->empty() ? *part.part : *part.partName);
        Cell(page, *part.minigameName);
        Cell(page, *part.issueType);
        Cell(page, std::to_string(part.count.played), true);
        Cell(page, std::to_string(part.count.missed), true);
        Cell(page, std::to_string(part.count.wrongTaps), true);
        Cell(page, std::to_string(part.count.timeOuts), true);
        RateCell(page, part.count);
        page.Raw("</tr>");
    }
    page.Raw("</tbody></table></div>");
    page.Raw(
        "<p class=\"meta\">Also in this folder: results.csv (a row per minigame played) and trainees.csv "
        "(a row per trainee).</p>");
    return page.Finish();
}

std::string TraineePage(const TraineeSummary& trainee, const ReportSource& source) {
    HtmlPage page(trainee.name + " – inspection training results");
    page.Raw("<p><a href=\"index.html\">← The class</a></p>");
    Header(page, source, trainee.name);
    page.Tag("p", "Account " + trainee.account + " on " + trainee.homePage, "class=\"meta\"");
    // Misses are summed over the issue types and set against the minigames played: 3 and 2 misses
    // in 20 minigames show as "5/20".
    int missed = 0;
    for (const MissCount& count : trainee.byIssueType)
        missed += count.missed;
    page.Raw("<div class=\"cards\">");
    // The figures are turned into strings before the loop because scores and counts must share one
    // pair type.
    for (const auto& [figure, label] :
         {std::pair{std::to_string(trainee.runs.size()), "runs"},
          std::pair{Score(trainee.best()), "best score"}, std::pair{Score(trainee.last()), "last score"},
          std::pair{std::to_string(missed) + "/" + std::to_string(trainee.minigames), "minigames missed"}}) {
        page.Raw("<div class=\"card\">").Tag("b", figure).Text(label).Raw("</div>");
    }
    page.Raw("</div>");

    page.Raw("<div class=\"charts\">");
    page.Raw("<figure id=\"runs-chart\"><figcaption>Runs over time: share of minigames found</figcaption>");
    // The chart is markup and goes in unescaped, so any text inside it must have been escaped when
    // the chart was drawn.
    page.Raw(SvgCharts::RunsOverTime(trainee.runs));
    page.Raw("</figure><figure id=\"miss-chart\"><figcaption>Miss rate by issue type</figcaption>");
    page.Raw(SvgCharts::MissRateByIssueType(trainee.byIssueType));
    page.Raw("</figure></div>");

    page.Tag("h2", "Misses");
    if (trainee.misses.empty()) {
        page.Tag("p", "No miss.");
    } else {
        page.Raw("<div class=\"scroll\"><table id=\"misses-table\">");
        HeadRow(page, {{"When", false},
                       {"Minigame", false},
                       {"Issue part", false},
                       {"Tapped part", false},
                       {"Rule", false},
                       {"Issue type", false},
                       {"Paused", true}});
        for (const PlayedMinigame* miss : trainee.misses) {
            page.Raw("<tr>");
            Cell(page, Minute(miss->when));
            Cell(page, *miss->minigameName);
            Cell(page, miss->partName->empty() ? "not recorded" : *miss->partName);
            // The time-out is tested first because it has no tapped part either, and would
            // otherwise read "not recorded". For a wrong tap, StatementDigest puts the identifier
            // in place of a missing name, so "not recorded" means that both were empty.
            Cell(page, miss->outcome == Outcome::TimedOut ? "none: the time ran out"
                       : miss->tappedName->empty()        ? "not recorded"
                                                          : *miss->tappedName);
            Cell(page, *miss->rule);
            Cell(page, *miss->issueType);
            Cell(page, PausedText(*miss), true);
            page.Raw("</tr>");
        }
        page.Raw("</tbody></table></div>");
    }

    page.Tag("h2", "Runs");
    page.Raw("<div class=\"scroll\"><table id=\"runs-table\">");
    HeadRow(page, {{"Ended", false}, {"Score", true}, {"Minigames", true}, {"How it ended", false}});
    // Walks from the back, so the last run in the list is the top row. &*run turns the reverse
    // iterator into the pointer that Score takes.
    for (auto run = trainee.runs.rbegin(); run != trainee.runs.rend(); ++run) {
        page.Raw("<tr>");
        Cell(page, Minute(run->when));
        Cell(page, Score(&*run), true);
        Cell(page, std::to_string(run->played), true);
        Cell(page, EndingName(*run));
        page.Raw("</tr>");
    }
    page.Raw("</tbody></table></div>");
    return page.Finish();
}

}  // namespace

// Index 0 gives "trainee-1.html". ReportFiles finds the pages of earlier reports by this prefix
// and ending, so a change here must be made there too.
std::string HtmlReport::TraineePageName(std::size_t index) {
    return "trainee-" + std::to_string(index + 1) + ".html";
}

// The numbers follow the order of this report's trainees, so the same file name can belong to
// another trainee in the next report.
std::map<std::string, std::string> HtmlReport::Pages(const ClassResults& results,
                                                     const ReportSource& source) {
    std::map<std::string, std::string> pages;
    pages["index.html"] = ClassPage(results, source);
    for (std::size_t i = 0; i < results.trainees().size(); ++i)
        pages[TraineePageName(i)] = TraineePage(results.trainees()[i], source);
    return pages;
}

}  // namespace report

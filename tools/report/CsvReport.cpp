/*
 * Writes finished class results as two CSV tables, one of single minigames and one of trainees.
 * Both send their data through Row, which quotes fields where needed and ends the line. The
 * trainee table then extends each line with a miss rate per known issue type, so its header and
 * its rows must walk the same type list in the same order.
 */
#include "CsvReport.h"

#include "ClassResults.h"
#include "xapi/Iso8601.h"
#include "xapi/XapiVocabulary.h"

#include <cstdio>
#include <initializer_list>
#include <string_view>

namespace report {

namespace {

// A field holding a comma, quote or line break is wrapped in quotes and its own quotes are
// doubled: a "b", c becomes "a ""b"", c". Other text, including empty text, is written bare.
void Field(std::string& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

// The fields are only views, often of temporaries built in the call, so they are copied into out
// before it returns.
void Row(std::string& out, std::initializer_list<std::string_view> fields) {
    bool first = true;
    for (const std::string_view field : fields) {
        if (!first) out += ',';
        Field(out, field);
        first = false;
    }
    out += "\r\n";
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string_view OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Found:
            return "found";
        case Outcome::WrongTap:
            return "wrong tap";
        case Outcome::TimedOut:
            return "timed out";
    }
    return {};
}

}  // namespace

std::string CsvReport::Results(const ClassResults& results) {
    std::string out;
    Row(out, {"trainee", "account", "home_page", "run", "time", "minigame", "phase", "issue_part",
              "issue_part_id", "issue_type", "outcome", "tapped_part", "tapped_part_id", "rule", "seconds",
              "time_limit", "paused_seconds", "ad_open", "statement_id"});
    // The results must be finished first, since TraineeOf looks in an index that Finish fills.
    for (const PlayedMinigame& minigame : results.minigames()) {
        const TraineeSummary* trainee = results.TraineeOf(minigame.trainee);
        // The values must stay in the order of the header's columns. A phase of 0 or below leaves
        // its field empty.
        Row(out, {trainee->name, trainee->account, trainee->homePage, *minigame.registration,
                  Iso8601::Timestamp(minigame.when), *minigame.minigameName,
                  minigame.phase > 0 ? std::to_string(minigame.phase) : std::string(), *minigame.partName,
                  *minigame.part, *minigame.issueType, OutcomeName(minigame.outcome), *minigame.tappedName,
                  *minigame.tapped, *minigame.rule, Number(minigame.seconds), Number(minigame.timeLimit),
                  Number(minigame.pausedSeconds), minigame.adOpen ? "yes" : "no", *minigame.statement});
    }
    return out;
}

std::string CsvReport::Trainees(const ClassResults& results) {
    std::string out;
    std::string header =
        "trainee,account,home_page,runs,best_score,last_score,last_run,most_missed,minigames,missed";
    // Type names join the header without quoting, so they must hold no comma, quote or line break.
    for (const std::string_view type : XapiVocabulary::kIssueTypes)
        header += ",miss_rate_" + std::string(type);
    out += header + "\r\n";
    for (const TraineeSummary& trainee : results.trainees()) {
        const RunSummary* best = trainee.best();
        const RunSummary* last = trainee.last();
        const auto score = [](const RunSummary* run) {
            return run ? std::to_string(run->score) + "/" + std::to_string(run->outOf) : std::string();
        };
        int missed = 0;
        // The sum includes the slot for unknown types, which has no rate column of its own.
        for (const MissCount& count : trainee.byIssueType)
            missed += count.missed;
        std::string row;
        Row(row, {trainee.name, trainee.account, trainee.homePage, std::to_string(trainee.runs.size()),
                  score(best), score(last), last ? Iso8601::Timestamp(last->when) : std::string(),
                  trainee.mostMissed(), std::to_string(trainee.minigames), std::to_string(missed)});
        // Row's closing CRLF is cut off so that the rate columns can follow on the same line.
        row.resize(row.size() - 2);
        for (std::size_t i = 0; i < XapiVocabulary::kIssueTypes.size(); ++i) {
            const MissCount& count = trainee.byIssueType[i];
            row += ',';
            // An empty field means the type was never played, while 0.00 means it was played
            // without a miss; 1 missed of 3 gives 0.33.
            if (count.played > 0) row += Number(count.missRate());
        }
        out += row + "\r\n";
    }
    return out;
}

}  // namespace report

#include "ReportCommand.h"

#include "ClassResults.h"
#include "ConsoleOptions.h"
#include "ConsoleReport.h"
#include "CsvReport.h"
#include "HtmlReport.h"
#include "ReportFiles.h"
#include "StatementReader.h"
#include "net/LrsCredentials.h"
#include "platform/data/Json.h"
#include "platform/http/HttpUrl.h"
#include "platform/runtime/Engine.h"
#include "xapi/Iso8601.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>

namespace {

// Shows how far a long read has come: one line rewritten in place on a terminal, else a line every few
// seconds, so that a log stays short.
class ReadProgressLine {
  public:
    ReadProgressLine() : terminal_(isatty(STDERR_FILENO) != 0), shown_(std::chrono::steady_clock::now()) {}

    void Show(const report::ReadProgress& progress) {
        const auto now = std::chrono::steady_clock::now();
        if (now - shown_ < (terminal_ ? std::chrono::milliseconds(100) : std::chrono::seconds(5))) return;
        shown_ = now;
        Write(progress, false);
    }
    void Done(const report::ReadProgress& progress) { Write(progress, true); }

  private:
    void Write(const report::ReadProgress& progress, bool last) {
        std::fprintf(stderr, "%sbrelvox: read %zu statements in %zu pages%s", terminal_ ? "\r" : "",
                     progress.statements, progress.pages, terminal_ && !last ? "" : "\n");
        std::fflush(stderr);
    }

    bool terminal_;
    std::chrono::steady_clock::time_point shown_;
};

platform::Result<report::StatementQuery> QueryOf(platform::Engine& engine, const ConsoleOptions& options) {
    report::StatementQuery query;
    query.store = options.reportStore;
    while (query.store.ends_with('/'))
        query.store.pop_back();
    if (!platform::HttpUrl::IsHttpOrHttps(query.store))
        return platform::Error("--lrs must be an http or https address, not \"" + options.reportStore + "\"");
    if (query.store.find('@') != std::string::npos &&
        query.store.find('@') < query.store.find('/', query.store.find("://") + 3))
        return platform::Error(
            "--lrs must not hold a key or secret: give them with brelvox lrs-credentials --read KEY");
    if (!options.reportSince.empty()) {
        const auto since = Iso8601::ParseTimestamp(options.reportSince);
        if (!since)
            return platform::Error("--since must be a day (2024-05-01) or an ISO 8601 time, not \"" +
                                   options.reportSince + "\"");
        query.since = Iso8601::Timestamp(*since);
    }
    query.activity = options.reportActivity;
    if (!query.activity.empty() && query.activity.find("://") == std::string::npos)
        return platform::Error("--activity must be an IRI, such as https://orvannegames.com/xapi/pzr/run");
    const auto credentials =
        Orvanne::Net::LrsCredentials::Load(engine, Orvanne::Net::LrsCredentials::Use::Read);
    if (!credentials)
        return platform::Error(
            "no read key and secret for the store here: give them with brelvox lrs-credentials "
            "--read KEY (the secret on standard input)");
    query.authorization = credentials->Authorization();
    engine.log().Blank(credentials->secret);
    engine.log().Blank(query.authorization);
    return query;
}

}  // namespace

int ReportCommand::Run(platform::Engine& engine, const ConsoleOptions& options, std::FILE* out) {
    auto query = QueryOf(engine, options);
    if (!query) return ReportFailure(query.error(), 2);

    report::ClassResults results;
    report::StatementReader reader(engine, {});
    ReadProgressLine progress;
    const auto read = reader.ReadAll(
        *query,
        [&results](const platform::Json& statements) {
            for (const platform::Json& statement : statements.AsArray())
                results.Add(statement);
        },
        [&progress](const report::ReadProgress& sofar) { progress.Show(sofar); });
    progress.Done(reader.progress());

    report::ReportSource source;
    source.store = query->store;
    source.readAt = std::chrono::system_clock::now();
    source.since = options.reportSince;
    source.activity = options.reportActivity;
    if (!read) {
        const std::size_t count = reader.progress().statements;
        const std::string stopped = "the read stopped after " + std::to_string(count) +
                                    (count == 1 ? " statement: " : " statements: ") + read.error().message();
        if (!options.reportPartial)
            return ReportFailure(
                platform::Error(stopped + "; no report was written (--partial writes one of what was "
                                          "read, marked as partial)"),
                1);
        source.partial = stopped + ".";
        TellUser(stopped + "; the report is partial");
    }

    results.Finish();
    std::map<std::string, std::string> files = report::HtmlReport::Pages(results, source);
    files["results.csv"] = report::CsvReport::Results(results);
    files["trainees.csv"] = report::CsvReport::Trainees(results);
    if (auto written = report::ReportFiles::Write(options.reportFolder, files); !written)
        return ReportFailure(written.error(), 1);

    platform::Json line = platform::Json::MakeObject();
    line.AddMember("report", (std::filesystem::path(options.reportFolder) / "index.html").string());
    line.AddMember("statementsRead", static_cast<std::int64_t>(results.statementsRead()));
    line.AddMember("statementsCounted", static_cast<std::int64_t>(results.statementsCounted()));
    line.AddMember("repeats", static_cast<std::int64_t>(results.repeats()));
    line.AddMember("trainees", static_cast<std::int64_t>(results.trainees().size()));
    line.AddMember("minigames", static_cast<std::int64_t>(results.minigames().size()));
    line.AddMember("partial", !read);
    std::fprintf(out, "%s\n", line.Dump().c_str());
    std::fflush(out);
    return read ? 0 : 1;
}

// The trainer's side through a real learning record store: runs of the real game, won, failed, paused by an
// ad and the pause menu, restarted, and some sent while the store was down, reach xapi-statements on
// loopback; `brelvox report` reads them back, and the figures are those of the runs' own files, nothing
// lost and nothing counted twice. Then headless Chromium opens the report on a phone and a desktop.

#include "NodeStore.h"
#include "Subprocess.h"
#include "platform/data/Json.h"
#include "support/GameScripts.h"
#include "support/ReadFile.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

using e2e::ProcessResult;
using e2e::Subprocess;
using e2e_node::NodeStore;
using platform::Json;
using testing_support::kToTheFirstSite;
using testing_support::ReadFile;
using testing_support::TemporaryFolder;

namespace {

// The rows of a CSV file (RFC 4180), the heading first.
std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows(1);
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().push_back(std::move(field));
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            rows.back().push_back(std::move(field));
            field.clear();
            rows.emplace_back();
            ++i;
        } else {
            field += c;
        }
    }
    if (rows.back().empty()) rows.pop_back();
    return rows;
}

// A CSV file's rows as maps from the heading's names.
std::vector<std::map<std::string, std::string>> CsvRecords(const std::string& text) {
    const auto rows = CsvRows(text);
    std::vector<std::map<std::string, std::string>> records;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        std::map<std::string, std::string> record;
        for (std::size_t c = 0; c < rows[0].size() && c < rows[r].size(); ++c)
            record[rows[0][c]] = rows[r][c];
        records.push_back(std::move(record));
    }
    return records;
}

// One device of the class: its data folder, with the store's write key kept in it.
struct Device {
    TemporaryFolder data;
    std::string settingsUp;
    std::string settingsDown;
};

class RealStore : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(store.ready()) << store.errors(); }

    static std::string Settings(TemporaryFolder& folder, const std::string& name,
                                const std::string& endpoint) {
        const auto path = folder / name;
        std::ofstream(path) << R"({"lrsEndpoint": ")" + endpoint + R"("})";
        return path.string();
    }
    ProcessResult Brelvox(TemporaryFolder& data, const std::vector<std::string>& arguments,
                          const std::string& input = {}) {
        std::vector<std::string> argv = {BRELVOX_BINARY, "--data-dir", data.path().string(), "--log-file",
                                         (data / "brelvox.log").string()};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return Subprocess::Run(argv, input, {}, std::chrono::seconds(120));
    }
    void Prepare(Device& device, const std::string& key, const std::string& secret) {
        device.settingsUp = Settings(device.data, "up.json", store.endpoint());
        device.settingsDown = Settings(
            device.data, "down.json", "http://127.0.0.1:" + std::to_string(e2e_node::ClosedPort()) + "/xAPI");
        const ProcessResult stored = Brelvox(device.data, {"lrs-credentials", key}, secret + "\n");
        ASSERT_EQ(stored.exitCode, 0) << stored.err;
    }
    // A start of the game on the device: the bot's run, or a script's, against the store up or down.
    ProcessResult Play(Device& device, bool storeUp, const std::vector<std::string>& how) {
        std::vector<std::string> argv = {INSPECTION_GAME,
                                         "--assets",
                                         BRELVOX_ASSETS_DIR,
                                         "--null-renderer",
                                         "--no-splash",
                                         "--settings",
                                         storeUp ? device.settingsUp : device.settingsDown,
                                         "--data-dir",
                                         device.data.path().string(),
                                         "--log-file",
                                         (device.data / "game.log").string()};
        argv.insert(argv.end(), how.begin(), how.end());
        return Subprocess::Run(argv, {}, {}, std::chrono::seconds(180));
    }
    std::vector<std::string> Script(Device& device, const std::string& name, const std::string& text) {
        const auto path = device.data / name;
        std::ofstream(path) << text;
        return {"--dt", "0.05", "--seed", "1", "--script", path.string()};
    }
    static std::vector<std::string> Bot(const char* seed, const char* accuracy) {
        return {"--dt", "0.0166667", "--seed", seed, "--autoplay", "--accuracy", accuracy};
    }
    // The statements of every run file of the device, by file.
    static std::map<std::string, Json> RunFiles(Device& device) {
        std::map<std::string, Json> runs;
        for (const auto& entry : std::filesystem::directory_iterator(device.data / "statements")) {
            const std::string name = entry.path().filename().string();
            if (!name.starts_with("run-") || !name.ends_with(".json")) continue;
            auto parsed = platform::ParseJson(ReadFile(entry.path()));
            if (parsed) runs[name] = *std::move(parsed);
        }
        return runs;
    }

    NodeStore store;
};

TEST_F(RealStore, ListensOnLoopbackOnly) {
    const auto addresses = NodeStore::ListeningAddresses(store.port());
    EXPECT_EQ(addresses, std::vector<std::string>{"127.0.0.1"});
}

TEST_F(RealStore, RunsOfTheRealGameComeBackInTheReportNothingLostNorCountedTwice) {
    Device ana, ben;
    ASSERT_NO_FATAL_FAILURE(Prepare(ana, "device-ana", "ana-write-secret"));
    ASSERT_NO_FATAL_FAILURE(Prepare(ben, "device-ben", "ben-write-secret"));

    // Ana: a won run, a failed one while the store is down, then one more that sends both waiting.
    ASSERT_EQ(Play(ana, true, Bot("2", "1")).exitCode, 0) << ReadFile(ana.data / "game.log");
    ASSERT_EQ(Play(ana, false, Bot("3", "0")).exitCode, 0) << ReadFile(ana.data / "game.log");
    EXPECT_NE(ReadFile(ana.data / "game.log").find("did not take the run"), std::string::npos);
    ASSERT_EQ(Play(ana, true, Bot("4", "0.6")).exitCode, 0) << ReadFile(ana.data / "game.log");

    // Ben: a run held by an ad and by the pause menu, then ended by three time-outs; a run restarted from
    // the pause menu after one minigame, with the store down; then the bot's run, which sends the rest.
    const std::string paused = kToTheFirstSite +
                               "tap TRAFFIC_CONTROL_Phase1/SponsorSign/Board\n"
                               "frames 100\n"
                               "tap BrelvoxShell/Windows/AdPopup/Close\n"
                               "frames 20\n"
                               "tap UI/GameUI/Pause\n"
                               "frames 60\n"
                               "tap UI/Paused/Resume\n"
                               "wait-until-log The run's record is in 300\n"
                               "wait 1\n"
                               "quit\n";
    const ProcessResult pausedRun = Play(ben, true, Script(ben, "paused.script", paused));
    ASSERT_EQ(pausedRun.exitCode, 0) << pausedRun.err << ReadFile(ben.data / "game.log");
    const std::string restarted = kToTheFirstSite +
                                  "wait-until-log Failed game with: TIMEOUT 60\n"
                                  "wait 3\n"
                                  "tap UI/GameUI/Pause\n"
                                  "frames 20\n"
                                  "tap UI/Paused/Restart\n"
                                  "wait-until-log The run's record is in 30\n"
                                  "quit\n";
    const ProcessResult restartedRun = Play(ben, false, Script(ben, "restarted.script", restarted));
    ASSERT_EQ(restartedRun.exitCode, 0) << restartedRun.err << ReadFile(ben.data / "game.log");
    ASSERT_EQ(Play(ben, true, Bot("5", "0.5")).exitCode, 0) << ReadFile(ben.data / "game.log");

    // Every run file of both devices reached the store.
    std::set<std::string> minigameIds;
    std::map<std::string, std::map<std::string, int>> found;  // by device, by registration
    for (const auto& [device, name] : {std::pair{&ana, "ana"}, std::pair{&ben, "ben"}}) {
        const auto runs = RunFiles(*device);
        const std::string delivered = ReadFile(device->data / "statements" / "delivered.json");
        for (const auto& [file, statements] : runs) {
            EXPECT_NE(delivered.find(file), std::string::npos)
                << name << ": " << file << " was not delivered";
            for (const Json& statement : statements.AsArray()) {
                const std::string registration = statement.Find("context")->Find("registration")->AsString();
                const std::string object = statement.Find("object")->Find("id")->AsString();
                if (object.find("/parts/") == std::string::npos) continue;
                minigameIds.insert(statement.Find("id")->AsString());
                if (statement.Find("result")->Find("success")->AsBool()) found[name][registration] += 1;
            }
        }
        EXPECT_EQ(runs.size(), 3u) << name;
    }

    // The trainer reads them back with a read key of their own.
    TemporaryFolder trainer;
    ASSERT_EQ(
        Brelvox(trainer, {"lrs-credentials", "--read", "trainer-read"}, "trainer-read-secret\n").exitCode, 0);
    const auto out = trainer / "report";
    const ProcessResult report =
        Brelvox(trainer, {"report", "--lrs", store.endpoint(), "--out", out.string()});
    ASSERT_EQ(report.exitCode, 0) << report.err;
    const auto summary = platform::ParseJson(report.out.substr(report.out.rfind('{')));
    ASSERT_TRUE(summary) << report.out;
    EXPECT_EQ(summary->Find("repeats")->AsInt(), 0);
    EXPECT_FALSE(summary->Find("partial")->AsBool());
    EXPECT_NE(report.err.find("brelvox: read "), std::string::npos) << report.err;

    // A row per minigame the devices played, each once.
    const auto results = CsvRecords(ReadFile(out / "results.csv"));
    std::multiset<std::string> reported;
    for (const auto& row : results)
        reported.insert(row.at("statement_id"));
    EXPECT_EQ(reported.size(), minigameIds.size());
    EXPECT_EQ(std::set<std::string>(reported.begin(), reported.end()), minigameIds);
    // The ad and the pause held Ben's first minigame: its time paused is there, and that an ad was open.
    bool pausedRowSeen = false;
    for (const auto& row : results)
        if (std::stod(row.at("paused_seconds")) > 5.0 && row.at("ad_open") == "yes") pausedRowSeen = true;
    EXPECT_TRUE(pausedRowSeen);

    // A row per trainee, with their runs and best score as their files tell them.
    const auto trainees = CsvRecords(ReadFile(out / "trainees.csv"));
    ASSERT_EQ(trainees.size(), 2u);
    std::vector<std::string> runCounts;
    for (const auto& row : trainees)
        runCounts.push_back(row.at("runs"));
    EXPECT_EQ(runCounts, (std::vector<std::string>(2, "3")));
    for (const char* name : {"ana", "ben"}) {
        int best = 0;
        for (const auto& [registration, count] : found[name])
            best = std::max(best, count);
        bool matched = false;
        for (const auto& row : trainees)
            matched = matched || row.at("best_score").starts_with(std::to_string(best) + "/18");
        EXPECT_TRUE(matched) << name << " best " << best;
    }
    // Ana's won run is 18 found out of 18.
    bool won = false;
    for (const auto& row : trainees)
        won = won || row.at("best_score") == "18/18";
    EXPECT_TRUE(won);

    // No secret reached the report, the logs or the statements.
    for (const std::string secret : {"ana-write-secret", "ben-write-secret", "trainer-read-secret"}) {
        for (const auto& folder : {ana.data.path(), ben.data.path(), trainer.path()}) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
                if (!entry.is_regular_file() || entry.path().filename() == "credentials.sealed") continue;
                EXPECT_EQ(ReadFile(entry.path()).find(secret), std::string::npos)
                    << secret << " in " << entry.path();
            }
        }
        EXPECT_EQ(report.out.find(secret), std::string::npos);
        EXPECT_EQ(report.err.find(secret), std::string::npos);
    }

    // The report in a browser, on a phone and a desktop: the tables and the charts are there, nothing was
    // fetched from anywhere, and nothing went wrong on the page.
    const auto shots = std::filesystem::path(::testing::TempDir()) / "report-shots";
    const ProcessResult browser =
        e2e_node::RunNodeScript("report-page.js", {out.string(), shots.string()}, std::chrono::seconds(120));
    ASSERT_EQ(browser.exitCode, 0) << browser.err;
    const auto seen = platform::ParseJson(browser.out);
    ASSERT_TRUE(seen && seen->isObject()) << browser.out;
    for (const char* viewport : {"phone", "desktop"}) {
        SCOPED_TRACE(viewport);
        const Json& look = *seen->Find(viewport);
        EXPECT_EQ(look.Find("index")->Find("classRows")->AsInt(), 2);
        EXPECT_GT(look.Find("index")->Find("partRows")->AsInt(), 10);
        EXPECT_FALSE(look.Find("index")->Find("overflows")->AsBool());
        const Json& trainee = *look.Find("trainee");
        EXPECT_EQ(trainee.Find("runDots")->AsInt(), 3);
        EXPECT_EQ(trainee.Find("runRows")->AsInt(), 3);
        EXPECT_GT(trainee.Find("missBars")->AsInt(), 0);
        EXPECT_GT(trainee.Find("missRows")->AsInt(), 0);
        EXPECT_FALSE(trainee.Find("overflows")->AsBool());
        EXPECT_TRUE(look.Find("offline")->AsBool());
        EXPECT_EQ(look.Find("problems")->Dump(), "[]");
    }
    EXPECT_TRUE(std::filesystem::exists(shots / "index-phone.png"));
}

}  // namespace

// The trainer's side: `brelvox report` on 100,000 statements (at most 5 s and 200 MB) against the time
// to read them from the store in the same run, and what the game's record adds to a frame (nothing
// measurable): frames of a minigame with and without the recorder following the run, and the building
// of a whole run's statements, which happens in the frame the run ends in, against such a frame.

#include "BenchReport.h"
#include "ClassResults.h"
#include "GameEngines.h"
#include "StandinServer.h"
#include "StatementReader.h"
#include "platform/http/Http.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/RealClock.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/SecretBox.h"
#include "platform/system/ServiceLayer.h"
#include "record/RecordTexts.h"
#include "record/RunRecord.h"
#include "record/RunRecorder.h"
#include "record/XapiStatements.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

// Sets a child-process run of the program and an in-process read of the same store side by side,
// then times frames and statement building in the game engine. Store() fills one local server on
// first use, and both store benchmarks share it through the same key pair. RunBrelvox starts the
// program and hands back its exit status, wall time and peak memory. The peak reaches main through
// a file-wide variable, because it is judged there and not by BenchReport. Setup stays outside the
// benchmark loops, so the timings leave it out.
extern char** environ;

using namespace platform;

namespace {

// Sizes the generated class, the items-processed figures and the printed memory line together. The
// 50 µs goal in main is worked out from this number by hand, so the two have to change together.
constexpr int kStatements = 100'000;
// The raw strings in ClassStatements spell this prefix out again, so a change here has to be made
// there too.
constexpr const char* kGame = "https://orvannegames.com/xapi/pzr";

// A class's statements as the game writes them: 100 trainees, runs of 18 minigames and the run's own.
std::vector<standin::StoredStatement> ClassStatements() {
    // The three tables are indexed by remainders of 3, 6 and 4 below; a table that changes length
    // needs its divisor changed with it.
    const char* kinds[] = {"TRAFFIC_CONTROL", "TRENCH", "CONCRETE_FORM"};
    const char* parts[] = {"Ladder", "Worker", "TrenchBox", "Taper", "Tangent", "Flagger"};
    const char* types[] = {"Plans", "PPE", "Safety", "TCD"};
    std::vector<standin::StoredStatement> statements;
    statements.reserve(kStatements);
    // Each pass adds exactly one statement, so n is also the index of the statement being made.
    for (int n = 0; static_cast<int>(statements.size()) < kStatements; ++n) {
        // Nineteen statements make a run: places 0 to 17 are minigames and place 18 is the run
        // itself. 100,000 is not a multiple of 19, so the last run, number 5263, stops after
        // places 0, 1 and 2 and has no closing statement.
        const int run = n / 19, place = n % 19;
        char registration[40];
        // The prefix has 24 characters and the zero-padded number 12, which gives the 36 of a UUID
        // and fits the buffer with its terminator. All statements of a run share this value, while
        // the id below differs for each statement.
        std::snprintf(registration, sizeof registration, "3f2504e0-4f89-41d3-9a0c-%012d", run);
        char id[40];
        std::snprintf(id, sizeof id, "6fa459ea-ee8a-4ca4-894e-%012d", n);
        const std::string trainee = "vx" + std::to_string(run % 100);
        char when[40];
        // The day moves on every 400 runs, the minute follows the run and the second is the place
        // in it. Statement 99,999 is run 5263, place 2: day 1 + 13 = 14, minute 43, second 2.
        std::snprintf(when, sizeof when, "2024-05-%02dT08:%02d:%02d.000Z", 1 + run / 400 % 28, run % 60,
                      place);
        const std::string actor =
            R"({"objectType":"Agent","account":{"homePage":"https://profile.example.com","name":")" +
            trainee + R"("}})";
        std::string text;
        if (place == 18) {
            text =
                R"({"id":")" + std::string(id) + R"(","actor":)" + actor +
                R"(,"verb":{"id":"http://adlnet.gov/expapi/verbs/failed","display":{"en":"failed","es":"reprobó"}},"object":{"objectType":"Activity","id":"https://orvannegames.com/xapi/pzr/run","definition":{"name":{"en":"Inspection run","es":"Recorrido de inspección"},"type":"http://adlnet.gov/expapi/activities/simulation"}},"result":{"score":{"scaled":0.5,"raw":9,"min":0,"max":18},"success":false,"completion":true,"duration":"PT4M3.2S","extensions":{"https://orvannegames.com/xapi/pzr/extensions/strikes":3}},"context":{"registration":")" +
                registration + R"(","platform":"Linux","language":"en"},"timestamp":")" + when + R"("})";
        } else {
            // Kinds alternate from place to place, while the phase rises every six places, from 1
            // to 3. Place 7, for example, gives TRENCH in phase 2.
            const std::string kind = kinds[place % 3];
            const std::string minigame =
                std::string(kGame) + "/minigames/" + kind + "/phase-" + std::to_string(1 + place / 6);
            const std::string part = parts[(n / 7) % 6];
            // One statement in five is a miss, with "Worker" as the response and a fail type
            // added; the others answer with the part itself.
            const bool found = n % 5 != 0;
            text =
                R"({"id":")" + std::string(id) + R"(","actor":)" + actor +
                R"(,"verb":{"id":"http://adlnet.gov/expapi/verbs/)" + (found ? "passed" : "failed") +
                R"(","display":{"en":"passed","es":"aprobó"}},"object":{"objectType":"Activity","id":")" +
                minigame + "/parts/" + part + R"(","definition":{"name":{"en":")" + part + R"(","es":")" +
                part +
                R"("},"type":"https://orvannegames.com/xapi/pzr/activity-types/issue-part"}},"result":{"success":)" +
                (found ? "true" : "false") + R"(,"response":")" + (found ? part : std::string("Worker")) +
                R"(","duration":"PT3.25S","extensions":{"https://orvannegames.com/xapi/pzr/extensions/issue-type":")" +
                types[n % 4] + "\"" +
                (found ? "" : R"(,"https://orvannegames.com/xapi/pzr/extensions/fail-type":"WRONG_BUTTON")") +
                R"(,"https://orvannegames.com/xapi/pzr/extensions/tapped-part":{"en":"Worker","es":"Trabajador"},"https://orvannegames.com/xapi/pzr/extensions/time-limit":"PT16S","https://orvannegames.com/xapi/pzr/extensions/paused-seconds":0,"https://orvannegames.com/xapi/pzr/extensions/ad-open":false}},"context":{"registration":")" +
                registration +
                R"(","platform":"Linux","language":"en","contextActivities":{"parent":[{"objectType":"Activity","id":")" +
                minigame +
                R"(","definition":{"name":{"en":"Trench, phase 2","es":"Zanja, fase 2"},"type":"http://adlnet.gov/expapi/activities/interaction"}}],"grouping":[{"objectType":"Activity","id":"https://orvannegames.com/xapi/pzr/run","definition":{"name":{"en":"Inspection run","es":"Recorrido de inspección"},"type":"http://adlnet.gov/expapi/activities/simulation"}}]},"extensions":{"https://orvannegames.com/xapi/pzr/extensions/phase":2,"https://orvannegames.com/xapi/pzr/extensions/rule":"29 CFR 1926.1053 b-1"
        }
    }
    , "timestamp" : ")" +
                when + R"("})";
        }
        statements.push_back({id, registration, "2024-05-01T00:00:00Z", std::move(text), 0});
    }
    return statements;
}

// The stand-in's store on loopback holding the class's statements; made once.
standin::StandinServer& Store() {
    // The process id keeps parallel runs of the benchmark apart. The folder is cleared first,
    // since an earlier process may have had the same id and left its statements there.
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() /
                    ("brelvox-bench-report-store-" + std::to_string(getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        return path;
    }();
    static std::unique_ptr<standin::StandinServer> server = [] {
        standin::StandinOptions options;
        options.dataDir = folder;
        // This pair has to match the Basic header in Read_100kStatements and the credentials that
        // TrainerFolder stores, or the reads are refused.
        options.lrsKey = "reader";
        options.lrsSecret = "bench-secret";
        auto made = std::make_unique<standin::StandinServer>(options);
        if (auto started = made->Start(); !started)
            std::fprintf(stderr, "%s\n", started.error().message().c_str());
        const auto statements = ClassStatements();
        // Statements go straight into the store, not over HTTP, in 20 batches of 5000; std::min
        // keeps the last batch inside the vector when the total is not a multiple of 5000.
        for (std::size_t at = 0; at < statements.size(); at += 5000) {
            std::vector<standin::StoredStatement> batch(
                statements.begin() + at, statements.begin() + std::min(at + 5000, statements.size()));
            made->store().StoreStatements(batch);
        }
        return made;
    }();
    return *server;
}

// An engine with the service layer but no scene or drawing set up here, and with the console log
// off so that printing does not enter the timing.
std::unique_ptr<Engine> ConsoleEngine() {
    EngineSettings settings;
    settings.clock = std::make_unique<RealClock>(60.0, 0.5, RealClock::Pace::FrameRateOrAnswer);
    settings.console = Log::Console::None;
    auto engine = std::make_unique<Engine>(std::move(settings));
    AddServiceLayer(*engine);
    (void)Http::Of(*engine).UseNetwork({});
    return engine;
}

// Baseline: every page read from the store, as the report reads them, and nothing done with them.
void Read_100kStatements(benchmark::State& state) {
    auto& store = Store();
    auto engine = ConsoleEngine();
    report::StatementQuery query;
    query.store = store.baseUrl();
    query.authorization = "Basic " + SecretBox::ToBase64("reader:bench-secret");
    std::size_t read = 0;
    for (auto _ : state) {
        // A new reader for each iteration, so its progress counts one pass over the store and not
        // the sum of all passes.
        report::StatementReader reader(*engine, {});
        const auto done = reader.ReadAll(query, [](const Json&) {});
        // SkipWithError marks the benchmark as failed and ends the loop once this iteration is
        // over; it does not leave the loop body by itself.
        if (!done) state.SkipWithError(done.error().message().c_str());
        read = reader.progress().statements;
    }
    state.counters["statements"] = static_cast<double>(read);
    state.SetItemsProcessed(state.iterations() * kStatements);
}

// The program itself, as a trainer runs it: its wall time, and its peak memory as GNU time reads it
// from the kernel. (The kernel's figure for a child of this process would start from this process's own
// size, which it inherits until it runs the program.)
struct ChildRun {
    // Stays -1 when the pipe or the spawn fails, and is also set to -1 when the child ends by a
    // signal, so callers need only compare with 0.
    int status = -1;
    double seconds = 0;
    double peakMegabytes = 0;
};

// Runs the program under GNU time with the input as its standard input, and waits for it. The
// input is written in one go before the wait, so this suits short text such as a key, not bulk
// data.
ChildRun RunBrelvox(const std::vector<std::string>& arguments, const std::string& input) {
    const std::filesystem::path memory =
        std::filesystem::temp_directory_path() / ("brelvox-bench-memory-" + std::to_string(getpid()));
    // The peak goes to a file of its own with -o, because the child's standard error is thrown
    // away below. posix_spawn does not search PATH, hence the full path to time.
    std::vector<std::string> argv = {"/usr/bin/time", "-f", "%M", "-o", memory.string(), BRELVOX_BINARY};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    // The pointers refer to the strings' own storage, so argv must not change from here until the
    // spawn. The list has to end with a null pointer.
    for (std::string& argument : argv)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    int in[2];
    if (pipe(in) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    // Without this the child would hold the write end of its own input open and would never see
    // the end of it.
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // The clock starts before the spawn and is read after waitpid, so process start and exit count
    // as part of the time, as they do for a trainer.
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0].c_str(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    if (spawned != 0) {
        close(in[1]);
        return {};
    }
    (void)!write(in[1], input.data(), input.size());
    // Closing the write end is what tells the child that its input is complete; with empty input
    // it sees the end at once.
    close(in[1]);
    int status = 0;
    waitpid(child, &status, 0);
    ChildRun run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream kilobytes(memory);
    double peak = 0;
    // GNU time gives kilobytes, so 153600 becomes 150 MB. If the file is missing or does not begin
    // with a number, the peak stays 0, which main takes as not measured.
    if (kilobytes >> peak) run.peakMegabytes = peak / 1024.0;
    std::filesystem::remove(memory);
    return run;
}

// Made once, with access for the owner only, and given the read key by the program's own command,
// so that later report runs find it there. The secret goes in through standard input and so stays
// out of the argument list.
std::filesystem::path TrainerFolder() {
    static const std::filesystem::path folder = [] {
        auto path =
            std::filesystem::temp_directory_path() / ("brelvox-bench-trainer-" + std::to_string(getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        const ChildRun stored = RunBrelvox(
            {"--data-dir", path.string(), "lrs-credentials", "--read", "reader"}, "bench-secret\n");
        if (stored.status != 0) std::fprintf(stderr, "the read key could not be kept\n");
        return path;
    }();
    return folder;
}

// The highest peak over all iterations, read by main after the benchmarks have run. The store
// lives in this process, so its memory is not part of the figure.
double reportPeakMegabytes = 0;

// `brelvox report` from the store's 100,000 statements to the written pages and files.
void Report_100kStatements(benchmark::State& state) {
    auto& store = Store();
    const auto trainer = TrainerFolder();
    for (auto _ : state) {
        const ChildRun run = RunBrelvox({"--data-dir", trainer.string(), "report", "--lrs", store.baseUrl(),
                                         "--out", (trainer / "report").string()},
                                        {});
        if (run.status != 0) state.SkipWithError("brelvox report failed");
        // The benchmark is registered with UseManualTime, so this value alone counts as the
        // iteration's time; the work around the child process does not.
        state.SetIterationTime(run.seconds);
        reportPeakMegabytes = std::max(reportPeakMegabytes, run.peakMegabytes);
    }
    state.SetItemsProcessed(state.iterations() * kStatements);
}

// A minigame in play at 1280x720, drawn offscreen, with the main scene's recorder following the run
// or switched off.
std::unique_ptr<Engine> MinigameWithRecorder(bool recorded) {
    // Both variants start from the same minigame and differ only in whether the recorder is
    // enabled, so the gap between the two frame times is the recorder's cost.
    auto engine = MinigameInPlay();
    if (!recorded) {
        if (RunRecorder* recorder = engine->scenes().FindObjectOfType<RunRecorder>())
            recorder->SetEnabled(false);
    }
    return engine;
}

void Frame_Recorded(benchmark::State& state) {
    auto engine = MinigameWithRecorder(true);
    for (auto _ : state)
        engine->Step();
    state.SetItemsProcessed(state.iterations());
}

void Frame_NotRecorded(benchmark::State& state) {
    auto engine = MinigameWithRecorder(false);
    for (auto _ : state)
        engine->Step();
    state.SetItemsProcessed(state.iterations());
}

// The statements of a whole run of 18 minigames, built and written out as text, as the run's last frame
// does.
void Record_BuildRunStatements(benchmark::State& state) {
    auto engine = MinigameWithRecorder(true);
    RunRecord run;
    run.registration = "3f2504e0-4f89-41d3-9a0c-0305e82c3301";
    run.runStatementId = "6fa459ea-ee8a-4ca4-894e-db77e160355e";
    run.startedAt = std::chrono::system_clock::now();
    run.language = "en";
    run.platform = "Linux";
    run.actor = {kGame, "2528b579-33db-48be-831a-e46f9059c9c3", {}};
    run.ending = RunEnding::Failed;
    run.minigamesPerRun = 18;
    run.maxStrikes = 3;
    // Scenes alternate and phases rise every six minigames, with phase counted from 0 and its
    // folder from 1: i = 7 gives scene 1, phase 1, folder 2. Every fourth outcome is a wrong tap,
    // 5 of the 18.
    for (int i = 0; i < 18; ++i) {
        MinigameRecord minigame;
        // The base number already has 12 digits, so adding i keeps the last group of the UUID at
        // full length without padding.
        minigame.statementId = "6fa459ea-ee8a-4ca4-894e-" + std::to_string(100000000000 + i);
        minigame.scene = static_cast<SceneType>(i % 3);
        minigame.phase = i / 6;
        minigame.phaseFolder = 1 + i / 6;
        minigame.issuePart = "Ladder";
        minigame.issuePartLabel = "${Parts/TRENCH/Phase2/Ladder}";
        minigame.tappedPart = "Worker";
        minigame.tappedPartLabel = "${Parts/TRENCH/Phase2/Worker}";
        minigame.outcome = i % 4 == 0 ? MinigameOutcome::WrongTap : MinigameOutcome::Found;
        minigame.secondsTaken = 3.25;
        minigame.timeLimit = 16;
        minigame.rule = "29 CFR 1926.1053(b)(1)";
        minigame.endedAfter = 10.0 * i;
        run.minigames.push_back(std::move(minigame));
    }
    const RecordTexts texts(*engine);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = XapiStatements(texts).Build(run).Dump();
        bytes = text.size();
        // Keeps the compiler from dropping the text as unused, which would leave little to time.
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

// Wall time throughout: the store answers from its own threads and the report is another process.
BENCHMARK(Read_100kStatements)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
// The iteration count and the kind of timing become part of the reported name, and main looks the
// results up by that full name. Changing either here means changing the strings there.
BENCHMARK(Report_100kStatements)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(Frame_Recorded)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(Frame_NotRecorded)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(Record_BuildRunStatements)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Goals are added before Run, which returns the number missed. The memory goal is checked
// separately afterwards and adds one to that number, so the exit code is 0 only when nothing was
// missed.
int main(int argc, char** argv) {
    BenchReport report;
    // 5 s for 100,000 statements is 50 µs a statement.
    report.AddGoal("Report_100kStatements/iterations:3/manual_time",
                   "Read_100kStatements/iterations:3/real_time", 50'000, "statement");
    // Following the run adds nothing measurable to a frame: within a hundredth, below a frame's own spread.
    report.AddRatioGoal("Frame_Recorded/real_time", "Frame_NotRecorded/real_time", 1.01, "frame");
    // The frame a run ends in also builds its statements, once a run: at most a tenth of a frame more.
    report.AddRatioGoal("Record_BuildRunStatements/real_time", "Frame_NotRecorded/real_time", 0.1, "run");
    const int missed = report.Run(argc, argv);
    // The peak is still 0 when the report benchmark was filtered out or gave no reading; the line
    // is then left out and the memory goal does not count as missed.
    if (reportPeakMegabytes > 0) {
        std::printf(
            "brelvox report on %d statements: peak resident memory %.1f MB, goal at most 200 MB  %s\n",
            kStatements, reportPeakMegabytes, reportPeakMegabytes <= 200.0 ? "met" : "MISSED");
    }
    return missed + (reportPeakMegabytes > 200.0 ? 1 : 0);
}

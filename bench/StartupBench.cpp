// Start-up goals: the game, started as a player starts it (a new process, headless at 1280x720, its
// first frame drawn), shows the first frame of its main scene within 2.5 times what a floor program takes
// when its raster cache is warm, and no later with an empty cache than with no usable cache at all (every
// drawing drawn, as before there was a cache). The clock runs from the spawn to the debug line the
// program writes right after its first frame. The floor, measured in the same run, is a C program that
// links the libraries the game links, starts SDL as the game does offscreen and draws one frame
// (StartupFloor.c); spawning a program that does nothing is shown beside it.

#include "BenchReport.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr std::string_view kFirstFrameLine = "DEBUG Start-up: ";

// A fresh folder for the run's data and caches, removed at the end.
class Workspace {
  public:
    Workspace() {
        std::string pattern = (std::filesystem::temp_directory_path() / "startup-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~Workspace() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

Workspace& TheWorkspace() {
    static Workspace workspace;
    return workspace;
}

struct Spawned {
    double secondsToLine = 0;  // to the line waited for, or to the end when none was
    bool sawLine = false;
    int status = -1;
};

// Runs the program with the environment's XDG_CACHE_HOME set to `cacheHome` (when given), timing it
// from the spawn to the first standard output line that starts with `line` (or to its end).
Spawned Run(const std::vector<std::string>& arguments, const std::string& cacheHome, std::string_view line) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        if (std::strncmp(*variable, "XDG_CACHE_HOME=", 15) != 0) environment.emplace_back(*variable);
    }
    if (!cacheHome.empty()) environment.push_back("XDG_CACHE_HOME=" + cacheHome);
    std::vector<char*> argv, envp;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    int out[2];
    Spawned result;
    if (::pipe2(out, O_CLOEXEC) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return result;
    }
    std::string pending;
    char buffer[4096];
    for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;) {
        if (result.sawLine) continue;
        pending.append(buffer, static_cast<std::size_t>(got));
        for (std::size_t at = 0; !result.sawLine && at < pending.size();) {
            if (pending.compare(at, line.size(), line) == 0 && !line.empty()) {
                result.sawLine = true;
                result.secondsToLine =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            }
            const std::size_t end = pending.find('\n', at);
            at = end == std::string::npos ? pending.size() : end + 1;
        }
    }
    ::close(out[0]);
    ::waitpid(child, &result.status, 0);
    if (!result.sawLine)
        result.secondsToLine =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

std::vector<std::string> GameArguments(const std::string& scene) {
    // A headless run rasterises only the frames it writes to files, unless told to draw every one.
    return {INSPECTION_GAME,
            "--headless",
            "--draw-every-frame",
            "--frames",
            "1",
            "--no-splash",
            "--verbose",
            "--scene",
            scene,
            "--assets",
            BRELVOX_ASSETS_DIR,
            "--data-dir",
            (TheWorkspace().path() / "data").string()};
}

// Each iteration spawns the game with its cache at `cacheHome`, after `beforeEach` (untimed, as the
// spawn is what is timed), and times it to its first frame.
void TimeEachStartup(benchmark::State& state, const std::vector<std::string>& arguments,
                     const std::string& cacheHome, const std::function<void()>& beforeEach) {
    for (auto _ : state) {
        beforeEach();
        const Spawned run = Run(arguments, cacheHome, kFirstFrameLine);
        if (!run.sawLine) {
            state.SkipWithError("the game wrote no start-up line");
            return;
        }
        state.SetIterationTime(run.secondsToLine);
    }
    state.SetItemsProcessed(state.iterations());
}

void TimeStartups(benchmark::State& state, const std::string& scene, bool warm) {
    const std::string cacheHome = (TheWorkspace().path() / ("cache-" + scene)).string();
    const auto arguments = GameArguments(scene);
    std::error_code ignored;
    std::filesystem::remove_all(cacheHome, ignored);
    if (warm) Run(arguments, cacheHome, kFirstFrameLine);
    TimeEachStartup(state, arguments, cacheHome, [&] {
        if (!warm) std::filesystem::remove_all(cacheHome, ignored);
    });
}

// A cache folder that cannot be made (a file stands where it would go): nothing is found or kept.
std::string UnusableCacheHome() {
    const std::filesystem::path blocked = TheWorkspace().path() / "not-a-folder";
    if (!std::filesystem::exists(blocked)) std::fclose(std::fopen(blocked.c_str(), "w"));
    return blocked.string();
}

void Startup_Main_NoCache(benchmark::State& state) {
    const auto arguments = GameArguments("Main");
    TimeEachStartup(state, arguments, UnusableCacheHome(), [] {});
}

void Startup_Main_WarmCache(benchmark::State& state) {
    TimeStartups(state, "Main", true);
}

void Startup_Main_ColdCache(benchmark::State& state) {
    TimeStartups(state, "Main", false);
}

void Startup_Gallery_WarmCache(benchmark::State& state) {
    TimeStartups(state, "Gallery", true);
}

void Startup_Gallery_ColdCache(benchmark::State& state) {
    TimeStartups(state, "Gallery", false);
}

// What loading the game's libraries and starting SDL costs any program: the floor the goal is set against.
void Startup_Floor(benchmark::State& state) {
    TimeEachStartup(state, {STARTUP_FLOOR}, {}, [] {});
}

// Under every start: spawning a program that does nothing and waiting for its end.
void Startup_Baseline_EmptyProcess(benchmark::State& state) {
    for (auto _ : state) {
        const Spawned run = Run({"/bin/true"}, {}, {});
        state.SetIterationTime(run.secondsToLine);
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(Startup_Baseline_EmptyProcess)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Startup_Floor)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Startup_Main_NoCache)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Startup_Main_WarmCache)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Startup_Main_ColdCache)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Startup_Gallery_WarmCache)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Startup_Gallery_ColdCache)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv) {
    BenchReport report;
    report.AddRatioGoal("Startup_Main_WarmCache/manual_time", "Startup_Floor/manual_time", 2.5,
                        "start to the first frame, warm cache, against the floor");
    report.AddRatioGoal("Startup_Main_ColdCache/manual_time", "Startup_Main_NoCache/manual_time", 1.0,
                        "start to the first frame, empty cache against none");
    return report.Run(argc, argv) == 0 ? 0 : 1;
}

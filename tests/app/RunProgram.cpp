#include "app/RunProgram.h"

#include "support/ReadFile.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <string_view>

extern char** environ;

using testing_support::ReadFile;

namespace app_testing {

namespace {

std::atomic<int> folders{0};

}  // namespace

TempFolder::TempFolder()
    : path_(std::filesystem::temp_directory_path() /
            ("inspection-game-test-" + std::to_string(::getpid()) + "-" + std::to_string(folders++))) {
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::Write(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = File(name);
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

RunResult RunGame(const std::vector<std::string>& arguments, bool defaults) {
    TempFolder folder;
    std::vector<std::string> words;
    if (defaults) words.insert(words.end(), {"--headless", "--dt", "0.05", "--no-splash"});
    words.insert(words.end(), arguments.begin(), arguments.end());
    // A data folder of the run's own, so that no test writes to the user's.
    words.insert(words.end(), {"--data-dir", folder.File("data").string()});
    return RunProgram(words);
}

RunResult RunProgram(const std::vector<std::string>& arguments) {
    TempFolder folder;
    const std::string output = folder.File("output.txt").string();
    std::vector<std::string> words{INSPECTION_GAME};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // The program never sees a display, so runs are the same on a desktop and on a CI machine, and
    // keeps its data (preferences) and its cache (rasterised drawings) in the run's own folder.
    std::vector<char*> environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry(*variable);
        if (entry.starts_with("DISPLAY=") || entry.starts_with("WAYLAND_DISPLAY=") ||
            entry.starts_with("XDG_DATA_HOME=") || entry.starts_with("XDG_CACHE_HOME="))
            continue;
        environment.push_back(*variable);
    }
    std::string dataHome = "XDG_DATA_HOME=" + folder.File("data").string();
    environment.push_back(dataHome.data());
    std::string cacheHome = "XDG_CACHE_HOME=" + folder.File("cache").string();
    environment.push_back(cacheHome.data());
    environment.push_back(nullptr);
    pid_t child = 0;
    RunResult result;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environment.data()) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    result.output = ReadFile(output);
    return result;
}

}  // namespace app_testing

// scenegen: writes the game's generated content from the inspection catalogue (assets/content): the main
// scene, the minigame templates, the traffic-control background and the string tables. With --check it
// writes nothing and fails when the committed files differ from what the catalogue gives.
#include "Catalogue.h"
#include "MainScene.h"
#include "MinigameTemplate.h"
#include "PrettyJson.h"
#include "StringTables.h"
#include "platform/runtime/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A generated file held in memory, so that the same list serves both writing and --check.
struct Output {
    fs::path file;  // below the asset folder
    std::string text;
};

// Reads the bytes as they are, just as WriteFile writes them: translated line endings would make
// equal files compare as different. A file that can't be opened gives an empty string, so main
// asks separately whether it exists.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WriteFile(const fs::path& file, const std::string& text) {
    std::error_code error;
    // The error code only keeps this from throwing. If the folder can't be made, the stream below
    // fails to open and the function returns false.
    fs::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// The catalogue, or the problems that keep it from being read.
bool ReadCatalogue(const fs::path& contentRoot, content::General& general,
                   std::vector<content::Minigame>& games) {
    // Problems are gathered over all files before any is printed, so one run shows them together.
    // Even one makes the result false, although values that did load have been stored by then.
    std::vector<std::string> problems;
    auto loaded = content::LoadGeneral(contentRoot / "General.json");
    problems.insert(problems.end(), loaded.problems.begin(), loaded.problems.end());
    if (loaded.value) general = std::move(*loaded.value);
    for (const fs::path& file : content::MinigameFiles(contentRoot)) {
        auto game = content::LoadMinigame(file);
        problems.insert(problems.end(), game.problems.begin(), game.problems.end());
        if (game.value) games.push_back(std::move(*game.value));
    }
    if (games.empty()) problems.push_back(contentRoot.string() + ": no minigame files");
    for (const std::string& problem : problems)
        std::fprintf(stderr, "%s\n", problem.c_str());
    return problems.empty();
}

// Every minigame the run plays has its entry, and every phase its banner number.
void CheckTheRun(const content::General& general, const std::vector<content::Minigame>& games,
                 std::vector<std::string>& problems) {
    for (const content::SceneListEntry& listed : general.sceneList) {
        for (const int folder : listed.sceneNum) {
            // Kind of scene and phase folder must both match, as the same folder number can occur
            // under several kinds.
            const bool found = std::any_of(games.begin(), games.end(), [&](const content::Minigame& game) {
                return game.sceneType == listed.scene && game.phase == folder;
            });
            if (!found)
                problems.push_back("General.json: the scene list plays " + platform::EnumName(listed.scene) +
                                   " phase folder " + std::to_string(folder) +
                                   ", which has no minigame file");
        }
    }
    // Phases count from 1, so three phases need the roles phaseNumber.1 to phaseNumber.3;
    // Controller asks for the same ones.
    for (int phase = 1; phase <= content::PhaseCount(general); ++phase) {
        if (general.Sprite("phaseNumber." + std::to_string(phase)).empty())
            problems.push_back("General.json: no sprite for the role phaseNumber." + std::to_string(phase));
    }
}

// Order matters here: the scene builders fill `texts` through Reference as they run, so the string
// tables and the list of conflicts are read only once the scenes are built. The main scene goes
// first, which puts its keys at the top of each table. Nothing is written to disk here; what is
// wrong goes into `problems`.
std::vector<Output> Generate(const content::General& general, const std::vector<content::Minigame>& games,
                             std::vector<std::string>& problems) {
    CheckTheRun(general, games, problems);
    scenegen::StringTables texts;
    std::vector<Output> outputs;
    outputs.push_back({"Scenes/Main.json", scenegen::GeneratedJson(scenegen::MainScene(general, texts))});
    for (const content::Minigame& game : games)
        outputs.push_back({game.resourcePath + ".json",
                           scenegen::GeneratedJson(scenegen::MinigameTemplate(game, general, texts))});
    // The background is optional: with no sprite for this role, its file is left out and no
    // problem is reported.
    if (const std::string background = general.Sprite("trafficControlBackground"); !background.empty()) {
        outputs.push_back({"ScenePrefabs/TRAFFIC_CONTROL/TrafficControlBackground.json",
                           scenegen::GeneratedJson(scenegen::TrafficControlBackground(background))});
    }
    for (const Orvanne::Brelvox::LanguageRow& language : Orvanne::Brelvox::LanguageTable::Rows())
        outputs.push_back({fs::path("Strings") / (std::string(language.tag) + ".xml"), texts.Xml(language)});
    for (const std::string& key : texts.conflicts())
        problems.push_back("the text key " + key + " is given two different texts");
    return outputs;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = "assets";
    bool check = false;
    CLI::App app{"Writes the main scene, the minigame templates and the string tables from assets/content."};
    app.add_option("--assets", assets, "The asset folder (default: assets)");
    app.add_flag("--check", check,
                 "Write nothing; fail when a committed file differs from what the catalogue gives");
    const auto goOn = platform::ParseCommandLine(app, argc, argv);
    // The result has two layers: no value means a bad command line and exit code 2, while a value
    // of false means there is nothing further to do and exit code 0.
    if (!goOn) {
        std::fprintf(stderr, "%s\n", goOn.error().message().c_str());
        return 2;
    }
    if (!*goOn) return 0;

    const fs::path root(assets);
    content::General general;
    std::vector<content::Minigame> games;
    if (!ReadCatalogue(root / "content", general, games)) return 2;
    std::vector<std::string> problems;
    const std::vector<Output> outputs = Generate(general, games, problems);
    for (const std::string& problem : problems)
        std::fprintf(stderr, "%s\n", problem.c_str());
    // Stops before the first write, so a catalogue with problems leaves the files on disk as they
    // were.
    if (!problems.empty()) return 2;

    int differing = 0;
    for (const Output& output : outputs) {
        const fs::path file = root / output.file;
        const bool exists = fs::exists(file);
        // Equal files are left alone and keep their modification time. The rest are counted, as
        // stale or missing under --check and as written otherwise.
        if (exists && ReadFile(file) == output.text) continue;
        ++differing;
        if (check) {
            std::fprintf(stderr, "%s: %s; run scenegen to write it\n", output.file.string().c_str(),
                         exists ? "differs from what the catalogue gives" : "missing");
        } else if (!WriteFile(file, output.text)) {
            std::fprintf(stderr, "%s: cannot be written\n", file.string().c_str());
            // Files written earlier in the loop stay; the next run skips them as equal.
            return 2;
        }
    }
    if (check) {
        if (differing == 0) std::printf("%zu generated files match the catalogue\n", outputs.size());
        // Code 1 is kept for stale or missing files, apart from 2 for a run that failed.
        return differing == 0 ? 0 : 1;
    }
    std::printf("%zu files from the catalogue, %d written\n", outputs.size(), differing);
    return 0;
}

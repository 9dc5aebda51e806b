/*
 * Plays the game once for each combination of screen size, language and walk, and adds up the
 * layout problems seen on the way. Arguments are parsed and checked in full before the first game
 * is built, so a bad size late in the list costs no played runs. Each run gets its own
 * Application, LayoutInspector and data folder; the set of reported lines and the problem total
 * are shared by all of them and decide the exit code.
 */
#include "app/checklayout/CheckLayoutCommand.h"

#include "app/AppOptions.h"
#include "app/Application.h"
#include "app/CheckRuns.h"
#include "app/ReportFailure.h"
#include "app/ScratchFolder.h"
#include "app/checklayout/LayoutInspector.h"
#include "localization/LanguageTable.h"
#include "platform/runtime/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The landscape screens the game is made for: a desktop window, full HD, a 20:9 phone, and a phone's
// 844 x 390 points at a pixel ratio of 3.
const std::vector<std::string> kSizes{"1280x720", "1920x1080", "2400x1080", "2532x1170"};

}  // namespace

bool CheckLayoutCommand::Requested(int argc, char** argv) {
    return argc > 1 && std::string_view(argv[1]) == kName;
}

int CheckLayoutCommand::Run(int argc, char** argv) {
    std::vector<std::string> sizes;
    std::vector<std::string> languages;
    std::string assets;
    std::uint32_t seed = 1;
    CLI::App app{
        "Plays a won and a failed run and names every label clipped or covered and every tap target "
        "under 9 mm on a 6.5-inch phone, screen by screen.",
        std::string(argv[0]) + " " + kName};
    app.add_option("--size", sizes,
                   "Screen size in pixels, WxH; may be given more than once (default: " +
                       std::string("1280x720, 1920x1080, 2400x1080 and 2532x1170)"));
    app.add_option("--language", languages,
                   "A language to play in; may be given more than once (default: all)")
        ->check(CLI::IsMember(Orvanne::Brelvox::LanguageTable::Tags()));
    app.add_option("--assets", assets, "Asset folder (default: the project's assets)");
    app.add_option("--seed", seed, "Seed of the runs' draws: the order of the sites, the issues (default 1)");
    // Skips the program's name so that the command's own name stands in its place and the options
    // follow it. An error ends with 2; a false value means there is nothing to run and ends with
    // 0.
    const auto goOn = platform::ParseCommandLine(app, argc - 1, argv + 1);
    if (!goOn) return ReportFailure(goOn.error(), 2);
    if (!*goOn) return 0;
    if (sizes.empty()) sizes = kSizes;
    if (languages.empty())
        for (const auto& tag : Orvanne::Brelvox::LanguageTable::Tags())
            languages.push_back(tag);
    std::vector<std::pair<int, int>> screens;
    for (const std::string& size : sizes) {
        const auto parsed = ParseScreenSize(size);
        if (!parsed) return ReportFailure(parsed.error(), 2);
        screens.push_back(*parsed);
    }

    ScratchFolder scratch("inspection-game-layout");
    // Outlives the single runs because each inspector drops a line already in it. The line holds
    // screen, element and problem but not the run, so the same fault at two sizes is printed and
    // counted once, under the run that met it first.
    std::set<std::string> reported;
    int problems = 0;
    int runs = 0;
    for (const auto& [width, height] : screens) {
        for (const std::string& language : languages) {
            for (const CheckWalk& walk : kCheckWalks) {
                AppOptions options = CheckRunOptions();
                options.seed = seed;
                options.splash = false;
                options.assets = assets;
                options.width = width;
                options.height = height;
                options.language = language;
                options.accuracy = walk.accuracy;
                // The counter names the folder and then moves on, giving 0, 1, 2 and so on, so no
                // two runs share a data folder. It ends as the number of runs for the closing
                // line.
                options.dataDir = (scratch.path() / std::to_string(runs++)).string();
                const std::string run =
                    std::to_string(width) + "x" + std::to_string(height) + ", " + language + ", " + walk.name;
                Application game(options);
                // Keeps a reference to the game's engine, so it is declared after the game and
                // destroyed before it.
                LayoutInspector inspector(game.engine(), run, reported);
                // Must be set up before the run is played: the inspector finds problems only when
                // Inspect is called, and it reads them from the log handed over here.
                game.InspectFrames(inspector.log(), [&inspector] { inspector.Inspect(); });
                problems += PlayCheckRun(game, run);
                // Read after the play, since the count grows while the run goes on.
                problems += inspector.problems();
            }
        }
    }
    std::fprintf(stderr, "%d runs looked at, %d layout problems\n", runs, problems);
    return problems == 0 ? 0 : 1;
}

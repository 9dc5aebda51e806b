#include "app/checktexts/CheckTextsCommand.h"

#include "app/AppOptions.h"
#include "app/Application.h"
#include "app/CheckRuns.h"
#include "app/ReportFailure.h"
#include "app/ScratchFolder.h"
#include "app/checktexts/TableTexts.h"
#include "localization/LanguageTable.h"
#include "platform/runtime/CommandLine.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The objects whose labels show `text` now, for the report; the engine's own drawing when none does.
std::string ShownBy(platform::Engine& engine, std::string_view text) {
    std::set<std::string> paths;
    for (const platform::TextLabel* label : engine.scenes().FindObjectsOfType<platform::TextLabel>()) {
        if (label->text == text) paths.insert(label->sceneObject().Path());
    }
    std::string where;
    for (const std::string& path : paths)
        where += (where.empty() ? "" : ", ") + path;
    return where.empty() ? std::string("(drawn by the engine)") : where;
}

class TextCheck {
  public:
    explicit TextCheck(bool everyText) : everyText_(everyText) {}

    // Plays one walk.
    void Play(const AppOptions& options, const CheckWalk& walk) {
        Application run(options);
        platform::Engine& engine = run.engine();
        TableTexts tables(engine);
        run.WatchTexts([&](const platform::TextWatchingDevice::DrawnText& drawn) {
            if (!seen_.insert(drawn.text).second) return;
            if (tables.Holds(drawn.text)) {
                if (everyText_)
                    std::printf("%s: \"%s\": from the %s tables\n", ShownBy(engine, drawn.text).c_str(),
                                drawn.text.c_str(), tables.Language().c_str());
                return;
            }
            std::printf("%s: \"%s\": not from the %s tables (%s)\n", ShownBy(engine, drawn.text).c_str(),
                        drawn.text.c_str(), tables.Language().c_str(), walk.name);
            std::fflush(stdout);
            ++problems_;
        });
        problems_ += PlayCheckRun(run, walk.name);
    }

    int problems() const { return problems_; }
    std::size_t seen() const { return seen_.size(); }

  private:
    bool everyText_;
    std::set<std::string, std::less<>> seen_;
    int problems_ = 0;
};

}  // namespace

bool CheckTextsCommand::Requested(int argc, char** argv) {
    return argc > 1 && std::string_view(argv[1]) == kName;
}

int CheckTextsCommand::Run(int argc, char** argv) {
    AppOptions options = CheckRunOptions();
    std::string size;
    bool everyText = false;
    CLI::App app{
        "Plays a won and a failed run and names every text drawn that is not from the string tables "
        "of the language spoken.",
        std::string(argv[0]) + " " + kName};
    app.add_option("--language", options.language, "The language to start in (default: as the game starts)")
        ->check(CLI::IsMember(Orvanne::Brelvox::LanguageTable::Tags()));
    app.add_option("--size", size, "Screen size in pixels, WxH (default 1280x720)");
    app.add_option("--settings", options.settings, "Deployment settings, to play signed in to a platform");
    app.add_option("--script", options.script, "An automation script to play before each run (a sign-in)");
    app.add_option("--assets", options.assets, "Asset folder (default: the project's assets)");
    app.add_option("--data-dir", options.dataDir,
                   "Data folder both runs share (default: a new one for each run, removed at the end)");
    app.add_option("--seed", options.seed, "Seed of the runs' draws (default 1)");
    app.add_flag("--every-text", everyText, "Also name each text drawn that is from the tables");
    const auto goOn = platform::ParseCommandLine(app, argc - 1, argv + 1);
    if (!goOn) return ReportFailure(goOn.error(), 2);
    if (!*goOn) return 0;
    if (!size.empty()) {
        const auto screen = ParseScreenSize(size);
        if (!screen) return ReportFailure(screen.error(), 2);
        options.width = screen->first;
        options.height = screen->second;
    }
    // Each run starts on a device of its own, unless a data folder is given.
    ScratchFolder scratch("inspection-game-check");

    TextCheck check(everyText);
    for (const CheckWalk& walk : kCheckWalks) {
        AppOptions played = options;
        played.accuracy = walk.accuracy;
        if (played.dataDir.empty()) played.dataDir = (scratch.path() / walk.folder).string();
        check.Play(played, walk);
    }
    std::fprintf(stderr, "%zu texts drawn, %d not from the tables\n", check.seen(), check.problems());
    return check.problems() == 0 ? 0 : 1;
}

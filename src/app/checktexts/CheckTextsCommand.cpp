#include "app/checktexts/CheckTextsCommand.h"

#include "app/AppOptions.h"
#include "app/Application.h"
#include "app/ReportFailure.h"
#include "app/checktexts/TableTexts.h"
#include "localization/LanguageTable.h"
#include "platform/runtime/CommandLine.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Walk {
    const char* name;
    float accuracy;
    const char* folder;
};

constexpr Walk kWalks[] = {{"won run", 1.f, "won"}, {"failed run", 0.f, "failed"}};

std::string PathOf(const platform::SceneObject& object) {
    std::string path = object.name();
    for (const platform::SceneObject* up = object.parent(); up; up = up->parent())
        path = up->name() + "/" + path;
    return path;
}

// The objects whose labels show `text` now, for the report; the engine's own drawing when none does.
std::string ShownBy(platform::Engine& engine, std::string_view text) {
    std::set<std::string> paths;
    for (const platform::TextLabel* label : engine.scenes().FindObjectsOfType<platform::TextLabel>()) {
        if (label->text == text) paths.insert(PathOf(label->sceneObject()));
    }
    std::string where;
    for (const std::string& path : paths)
        where += (where.empty() ? "" : ", ") + path;
    return where.empty() ? std::string("(drawn by the engine)") : where;
}

// A data folder of the check's own, removed when it is done.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "inspection-game-check-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

class TextCheck {
  public:
    explicit TextCheck(bool everyText) : everyText_(everyText) {}

    // Plays one walk; false when the run did not end well.
    bool Play(const AppOptions& options, const Walk& walk) {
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
        const int status = run.Run();
        if (status != 0) {
            std::printf("(%s): the run ended with status %d\n", walk.name, status);
            ++problems_;
        }
        return status == 0;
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
    AppOptions options;
    options.headless = true;
    options.dt = 1.0 / 60.0;
    options.autoplay = true;
    options.quiet = true;
    options.seed = 1;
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
        const std::size_t x = size.find('x');
        const auto side = [](const std::string& text) {
            return std::atoi(text.c_str());
        };
        options.width = x == std::string::npos ? 0 : side(size.substr(0, x));
        options.height = x == std::string::npos ? 0 : side(size.substr(x + 1));
        if (options.width < 16 || options.height < 16 || options.width > 8192 || options.height > 8192)
            return ReportFailure(platform::Error("--size: " + size + " is not WxH with sides of 16 to 8192"),
                                 2);
    }
    // Each run starts on a device of its own, unless a data folder is given.
    ScratchFolder scratch;

    TextCheck check(everyText);
    for (const Walk& walk : kWalks) {
        AppOptions played = options;
        played.accuracy = walk.accuracy;
        if (played.dataDir.empty()) played.dataDir = (scratch.path() / walk.folder).string();
        check.Play(played, walk);
    }
    std::fprintf(stderr, "%zu texts drawn, %d not from the tables\n", check.seen(), check.problems());
    return check.problems() == 0 ? 0 : 1;
}

#include "app/validate/ValidateCommand.h"

#include "app/AppTypes.h"
#include "app/InstalledAssets.h"
#include "app/ReportFailure.h"
#include "platform/assets/FileAssetSource.h"
#include "platform/assets/StandardLoaders.h"
#include "platform/assets/Texture.h"
#include "platform/runtime/CommandLine.h"
#include "platform/runtime/Engine.h"
#include "platform/touch/PresentationLayer.h"
#include "validation/ContentValidator.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

int Validate(const std::filesystem::path& assets) {
    platform::EngineSettings settings;
    settings.assetSource = std::make_unique<platform::FileAssetSource>(assets);
    // Only the problems are printed; the log of loading them would repeat them.
    settings.console = platform::Log::Console::None;
    platform::Engine engine(std::move(settings));
    platform::AddPresentationLayer(engine);
    RegisterAppTypes(engine.types());
    // Nothing is drawn: an image is read for its size, which tells that it is one.
    platform::RegisterImageLoaders(engine.assets(), &platform::Texture::SizeOnly);

    std::vector<std::string> summary;
    const ProblemList problems = ContentValidator(engine).Validate(summary);
    for (const std::string& line : problems.lines())
        std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    for (const std::string& line : summary)
        std::fprintf(stderr, "%s\n", line.c_str());
    if (problems.empty()) {
        std::fprintf(stderr, "The content in %s holds what the game expects\n", assets.string().c_str());
        return 0;
    }
    std::fprintf(stderr, "%zu problem%s in the content in %s\n", problems.lines().size(),
                 problems.lines().size() == 1 ? "" : "s", assets.string().c_str());
    return 1;
}

}  // namespace

bool ValidateCommand::Requested(int argc, char** argv) {
    return argc > 1 && std::string_view(argv[1]) == kName;
}

int ValidateCommand::Run(int argc, char** argv) {
    const auto installed = InstalledAssets::Find();
    std::string assets = installed ? installed->string() : std::string();
    CLI::App app{"Checks the main scene and every minigame template before a player meets them.",
                 std::string(argv[0]) + " " + kName};
    app.add_option("--assets", assets, "Asset folder to check (default: the project's assets)");
    const auto goOn = platform::ParseCommandLine(app, argc - 1, argv + 1);
    if (!goOn) return ReportFailure(goOn.error(), 2);
    if (!*goOn) return 0;
    if (assets.empty()) return ReportFailure(installed.error(), 2);
    if (!std::filesystem::is_directory(assets))
        return ReportFailure(platform::Error("--assets: no folder at '" + assets + "'"), 2);
    return Validate(assets);
}

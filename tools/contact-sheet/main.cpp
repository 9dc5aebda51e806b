// contact-sheet: renders every catalogue entry's sprites, situations, plan pieces and feedback texts into
// one PNG per minigame, so the content can be reviewed as the game will draw it.
#include "Catalogue.h"
#include "ContactSheet.h"
#include "platform/render/FontData.h"
#include "platform/runtime/CommandLine.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>

namespace {

platform::AssetPtr<platform::FontData> ReadFont(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::make_shared<platform::FontData>(
        file.string(), std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

// Renders every sheet; the number of sheets that failed.
int RenderAll(const std::filesystem::path& assets, const std::filesystem::path& out,
              const std::filesystem::path& font) {
    content::ContactSheet sheet(assets, ReadFont(font));
    if (!sheet.fontLoaded()) {
        std::cerr << "contact-sheet: cannot draw text in the font " << font << "\n";
        return 1;
    }
    const auto files = content::MinigameFiles(assets / "content");
    if (files.empty()) {
        std::cerr << "contact-sheet: no catalogue entries under " << (assets / "content") << "\n";
        return 1;
    }
    int failures = 0;
    for (const auto& file : files) {
        content::Loaded<content::Minigame> loaded = content::LoadMinigame(file);
        for (const std::string& problem : loaded.problems)
            std::cerr << problem << "\n";
        if (!loaded.value) {
            ++failures;
            continue;
        }
        const std::filesystem::path png = out / (platform::EnumName(loaded.value->sceneType) + "_Phase" +
                                                 std::to_string(loaded.value->phase) + ".png");
        const auto problems = sheet.Render(*loaded.value, png);
        for (const std::string& problem : problems)
            std::cerr << file.filename().string() << ": " << problem << "\n";
        if (!problems.empty()) ++failures;
        std::cout << png.string() << (problems.empty() ? "" : " (with problems)") << "\n";
    }
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Renders one contact sheet (PNG) per minigame of the inspection catalogue."};
    std::filesystem::path assets = "assets";
    std::filesystem::path out = "build/contact-sheets";
    std::filesystem::path font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    app.add_option("--assets", assets, "the asset root (holds content/ and Sprites/)")
        ->check(CLI::ExistingDirectory);
    app.add_option("--out", out, "folder the sheets are written to");
    app.add_option("--font", font, "TrueType font for the texts")->check(CLI::ExistingFile);
    const auto goOn = platform::ParseCommandLine(app, argc, argv);
    if (!goOn) {
        std::cerr << goOn.error().message() << "\n";
        return 2;
    }
    if (!*goOn) return 0;

    std::filesystem::create_directories(out);
    return RenderAll(assets, out, font) == 0 ? 0 : 1;
}

// Arbitrary bytes as a string table under "Strings": the localizer loads it with the built-in ones,
// resolves its references and translates a text that names some of them.

#include "FuzzTargets.h"
#include "localization/Localizer.h"
#include "platform/assets/MemoryAssetSource.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/ManualExecutor.h"
#include "platform/system/ServiceLayer.h"

#include <memory>
#include <string>

void fuzzing::StringTable(std::string_view bytes) {
    auto assets = std::make_unique<platform::MemoryAssetSource>();
    assets->Add("Strings/Fuzz.xml", std::string(bytes));
    platform::EngineSettings settings;
    settings.assetSource = std::move(assets);
    settings.executor = std::make_unique<platform::ManualExecutor>();
    settings.console = platform::Log::Console::None;
    platform::Engine engine(std::move(settings));
    platform::AddServiceLayer(engine);
    Localizer::UseLanguage(engine, "en");
    (void)Localizer::Translate(engine, "${title} ${a} ${b}");
    Localizer::Specialize(engine, "platform", "phone");
    Localizer::SelectLanguage(engine, "es");
    (void)Localizer::HasString(engine, "title");
}

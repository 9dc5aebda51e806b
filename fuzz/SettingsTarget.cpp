// Arbitrary bytes as the deployment settings file, read as a program reads it at start-up.

#include "FuzzTargets.h"
#include "net/DeploymentSettings.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

void fuzzing::Settings(std::string_view bytes) {
    static const std::string file =
        (std::filesystem::temp_directory_path() / ("settings-fuzz-" + std::to_string(::getpid()) + ".json"))
            .string();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const auto settings = Orvanne::Net::DeploymentSettings::Load(file, {}, {});
    if (settings) (void)settings->ToJsonText();
}

#include "BenchStandin.h"

#include "StandinServer.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

BenchStandin::BenchStandin(const std::string& demoPassword) {
    std::string folder = (std::filesystem::temp_directory_path() / "brelvox-bench-XXXXXX").string();
    folder_ = ::mkdtemp(folder.data()) ? folder : std::string();
    standin::StandinOptions options;
    options.dataDir = folder_;
    options.apiKey = "bench-key";
    if (!demoPassword.empty()) options.demoPassword = demoPassword;
    server_ = std::make_unique<standin::StandinServer>(options);
    if (const auto started = server_->Start(); !started)
        std::fprintf(stderr, "standin: %s\n", started.error().message().c_str());
}

BenchStandin::~BenchStandin() {
    server_->Stop();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string BenchStandin::baseUrl() const {
    return server_->baseUrl();
}

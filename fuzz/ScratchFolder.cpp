#include "FuzzTargets.h"

#include <unistd.h>

#include <string>

namespace fuzzing {

ScratchFolder::ScratchFolder(std::string_view name)
    : path_(std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()))) {
    Clear();
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void ScratchFolder::Clear() const {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
    std::filesystem::create_directories(path_, ignored);
}

}  // namespace fuzzing

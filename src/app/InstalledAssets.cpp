#include "app/InstalledAssets.h"

#include <system_error>

std::vector<std::filesystem::path> InstalledAssets::Places() {
#ifdef BRELVOX_DEFAULT_ASSETS
    return {BRELVOX_DEFAULT_ASSETS};
#else
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    const std::filesystem::path folder = program.parent_path();
    return {(folder / BRELVOX_INSTALLED_ASSETS).lexically_normal(), folder / "assets"};
#endif
}

platform::Result<std::filesystem::path> InstalledAssets::Find() {
    const std::vector<std::filesystem::path> places = Places();
    std::string looked;
    for (const std::filesystem::path& place : places) {
        std::error_code error;
        if (std::filesystem::is_directory(place, error)) return place;
        looked += (looked.empty() ? "" : ", ") + place.string();
    }
    return platform::Error(
        "No assets folder beside the program (looked in " +
        (looked.empty() ? std::string("no place: the program cannot tell where it is") : looked) +
        "); give one with --assets");
}

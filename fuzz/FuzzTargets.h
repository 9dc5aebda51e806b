#pragma once

#include <filesystem>
#include <string_view>

// Every reader of outside data as a fuzz target: each takes the bytes as the program would meet them
// (an answer of the service, a line of the request cache, a scene, a settings file, an automation
// script, a string table, the shell's text table, an image, and the files of the data and cache folders:
// a recorded run, the preferences' database, a raster cache file) and must return, whatever they are; a
// crash, a sanitizer's report or a hang is a fault. The fuzzers (FuzzerMain.cpp) and the regression suite
// (tests/fuzz) run the same functions.
namespace fuzzing {

void SceneData(std::string_view bytes);
void ServiceAnswer(std::string_view bytes);
void CacheLines(std::string_view bytes);
void Settings(std::string_view bytes);
void Script(std::string_view bytes);
void StringTable(std::string_view bytes);
void ShellTexts(std::string_view bytes);
void Image(std::string_view bytes);
void RunFile(std::string_view bytes);
void Preferences(std::string_view bytes);
void RasterCacheFile(std::string_view bytes);

// A folder of this process's own under the temporary folder, for targets that read files; removed when
// the program ends.
class ScratchFolder {
  public:
    explicit ScratchFolder(std::string_view name);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // Empties it.
    void Clear() const;

  private:
    std::filesystem::path path_;
};

struct Target {
    const char* name;  // also the folder of its regression inputs under fuzz/regressions
    void (*run)(std::string_view bytes);
};

inline constexpr Target kTargets[] = {
    {"scene_data", &SceneData},
    {"service_answer", &ServiceAnswer},
    {"cache_lines", &CacheLines},
    {"settings", &Settings},
    {"script", &Script},
    {"string_table", &StringTable},
    {"shell_texts", &ShellTexts},
    {"image", &Image},
    {"run_file", &RunFile},
    {"preferences", &Preferences},
    {"raster_cache_file", &RasterCacheFile},
};

}  // namespace fuzzing

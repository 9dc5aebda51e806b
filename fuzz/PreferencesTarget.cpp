// Arbitrary bytes as the preferences' database file: the store opens it, or sets it aside and makes it
// anew, keeping what of the kept keys it can still read; either way it is a working store on disk after.

#include "FuzzTargets.h"
#include "platform/runtime/Log.h"
#include "platform/storage/PreferenceStore.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

void fuzzing::Preferences(std::string_view bytes) {
    static const ScratchFolder scratch("preferences-fuzz");
    scratch.Clear();
    const std::filesystem::path file = scratch.path() / "preferences.sqlite3";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    platform::Log log(platform::Log::Console::None);
    platform::PreferenceStore store(file, log, {"firstInstall", "uuid", "Language"});
    if (!store.persistent()) std::abort();
    (void)store.GetString("uuid");
    (void)store.GetInt("Language");
    store.SetString("written", "after");
    if (store.GetString("written") != "after") std::abort();
}

#pragma once

#include "validation/ContentCheck.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Json;
}

class ProblemList;
struct Location;

// The texts are references into the string tables: every "${key}" written in the main scene, a
// minigame template or a table's own text has an entry in the English and in the Spanish table.
class StringKeyCheck final : public ContentCheck {
  public:
    // The languages the game ships.
    static constexpr std::string_view kLanguages[] = {"en", "es"};

    void Run(ValidationContext& context) const override;

  private:
    struct Table {
        std::string file;
        std::set<std::string, std::less<>> keys;
        std::vector<std::pair<std::string, std::string>> items;
    };
    using Tables = std::map<std::string, Table, std::less<>>;

    static Tables ReadTables(ValidationContext& context);
    static void CheckText(ProblemList& problems, const Tables& tables, const Location& at,
                          std::string_view text);
    static void CheckValue(ProblemList& problems, const Tables& tables, const Location& at,
                           const platform::Json& value);
    static void CheckObject(ProblemList& problems, const Tables& tables, const std::string& file,
                            const std::string& parentPath, const platform::Json& object);
};

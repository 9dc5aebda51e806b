#pragma once

#include "validation/ContentCheck.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Assets;
class Json;
}  // namespace platform

class ProblemList;
struct Location;

// The texts are references into the string tables: every "${key}" written in the main scene, a
// minigame template (or a template placed in one) or a table's own text has an entry in the table of
// every language of the LanguageTable.
class StringKeyCheck final : public ContentCheck {
  public:
    void Run(ValidationContext& context) const override;

  private:
    struct Table {
        std::string file;
        std::set<std::string, std::less<>> keys;
        std::vector<std::pair<std::string, std::string>> items;
    };
    using Tables = std::map<std::string, Table, std::less<>>;

    // One pass over the documents: the tables to look keys up in, and the documents read so far.
    struct Scan {
        ProblemList& problems;
        const Tables& tables;
        platform::Assets& assets;
        std::set<std::string> documents;
    };

    static Tables ReadTables(ValidationContext& context);
    static void CheckText(Scan& scan, const Location& at, std::string_view text);
    static void CheckValue(Scan& scan, const Location& at, const platform::Json& value);
    static void CheckDocument(Scan& scan, const std::string& resourcePath);
    static void CheckObject(Scan& scan, const std::string& file, const std::string& parentPath,
                            const platform::Json& object);
};

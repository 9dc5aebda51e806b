#pragma once

#include "localization/LanguageTable.h"
#include "localization/ReferencePattern.h"
#include "localization/StringTable.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Engine;
class XmlDocument;
class XmlElement;
}  // namespace platform

// Texts from XML string tables (format in README.md beside this file): every table under the
// resource path "Strings" and every built-in ".xml" document whose element is "strings". One language
// is current; a text may embed another key's text as "${key}", and items may apply only under named
// conditions (specializations). Reached through its static operations, which make the one instance
// of the engine on first use.
class Localizer {
  public:
    // True unless the current language is exactly "en".
    static bool UseMetric(platform::Engine& engine);
    // The current language's table, references resolved by the last reload.
    static const StringTable& Strings(platform::Engine& engine);
    static const std::string& CurrentLanguage(platform::Engine& engine);
    // Makes `tag` current, else the LanguageTable's fallback ("en"), else an empty table (and the empty tag).
    // Resolves nothing: a language chosen after the last reload shows its texts as they were read.
    static void SelectLanguage(platform::Engine& engine, std::string_view tag);
    // The language the program starts in: selects `tag` and reloads every table, so that its
    // references are resolved as well.
    static void UseLanguage(platform::Engine& engine, std::string_view tag);
    static bool HasString(platform::Engine& engine, std::string_view token);
    // `input` with every reference to a key of the current table replaced by its text; references to
    // unknown keys stay as written.
    static std::string Translate(platform::Engine& engine, std::string_view input);
    // The text of `key` in the table of `lang`, whether current or not, its references resolved against
    // that table; none when that language has no such key.
    static std::optional<std::string> StringIn(platform::Engine& engine, std::string_view lang,
                                               std::string_view key);
    // Sets one condition for items with a "spec-<specName>" attribute, and reloads every table.
    static void Specialize(platform::Engine& engine, std::string_view specName, std::string_view value);
    // Puts one entry into the table of `lang`; lost at the next reload.
    static void RegisterString(platform::Engine& engine, std::string_view lang, std::string_view key,
                               std::string_view value);

    explicit Localizer(platform::Engine& engine);
    Localizer(const Localizer&) = delete;
    Localizer& operator=(const Localizer&) = delete;

    struct Statics {
        std::unique_ptr<Localizer> instance;
    };

  private:
    static Localizer& InitializeInstance(platform::Engine& engine);

    void Refresh();
    void LoadStrings();
    void LoadLanguageFromXml(const platform::XmlDocument& doc, std::string_view source);
    void LoadEmbeddedLanguages();
    void Select(std::string_view tag);
    void Register(std::string_view lang, std::string_view key, std::string_view value);
    void translateStrings();
    std::string translate(std::string_view input) const;
    std::string Substitute(std::string_view input,
                           const std::function<std::string(const ReferenceMatch&)>& evaluate) const;
    std::string SubstitutionEvaluator(const ReferenceMatch& m) const;
    // The text the reference `m` stands for in `table`, or the reference as written.
    std::string Resolve(const StringTable& table, const ReferenceMatch& m) const;
    bool TakesItem(const platform::XmlElement& item) const;

    platform::Engine& engine_;
    // Tables by language tag; a map, so that a table stays where it is while others are added.
    std::map<std::string, StringTable, std::less<>> strings;
    // The current language's table inside `strings`, or `noStrings` when there is none.
    StringTable* currentStrings;
    StringTable noStrings;
    const ReferencePattern substitutionRegex{};
    const std::function<std::string(const ReferenceMatch&)> substitutionEvaluator;
    std::string currentLanguage{Orvanne::Brelvox::LanguageTable::Fallback().tag};
    std::map<std::string, std::string, std::less<>> currentSpecs;
};

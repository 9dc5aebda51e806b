#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Engine;
}

// What the string tables of the language the game speaks now let a screen show: their texts, as the
// game's string tables (references resolved) and the shell's text table hold them. A text made from a
// pattern ("Norma: {0}", "We will send it to {address}.") counts when what fills each gap counts too.
// Texts without a letter (numbers, "5/18", "•••"), the signed-in player's own data (name, initials,
// e-mail, postal code, what they typed) and the words the platform gave (a badge's, in both of the
// languages it names them in, and a sponsor's text) count in every language.
class TableTexts {
  public:
    explicit TableTexts(platform::Engine& engine) : engine_(engine) {}

    // Whether `text` comes from the tables of the current language.
    bool Holds(std::string_view text);
    // The tag of the language the game's texts are in; the shell's shown language when it differs
    // ("en, but the shell speaks es").
    std::string Language() const;

    // No letter in it, in any script.
    static bool LanguageNeutral(std::string_view text);

  private:
    struct Pattern {
        // Literal pieces, with a gap between each two.
        std::vector<std::string> pieces;
    };

    // Reads the tables again when the language or the tables have changed.
    void Refresh();
    void Add(const std::string& text);
    bool Holds(std::string_view text, int depth);
    // The signed-in player's data, what they typed, and the words the platform gave.
    bool PlatformData(std::string_view text) const;
    bool Fills(const Pattern& pattern, std::size_t piece, std::string_view rest, int depth);

    platform::Engine& engine_;
    std::string readFor_;
    std::set<std::string, std::less<>> texts_;
    std::vector<Pattern> patterns_;
};

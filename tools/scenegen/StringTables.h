#pragma once

#include "Catalogue.h"

#include <string>
#include <vector>

namespace scenegen {

// The texts the generated scene data refers to, in every language, in the order they were first used;
// written as one string table per language.
class StringTables {
  public:
    // Keeps `text` under `key` and returns the reference scene data carries: "${key}".
    std::string Reference(const std::string& key, const content::Text& text);
    // The string table of one language.
    std::string Xml(const Orvanne::Brelvox::LanguageRow& language) const;
    // Keys given two different texts.
    const std::vector<std::string>& conflicts() const { return conflicts_; }

  private:
    struct Entry {
        std::string key;
        content::Text text;
    };
    std::vector<Entry> entries_;
    std::vector<std::string> conflicts_;
};

}  // namespace scenegen

#pragma once

#include "Catalogue.h"
#include "StringTables.h"

#include <string>

namespace scenegen {

// How many strikes end a run: the score panel's slots, the end screen's crosses and the controller's
// limit all follow it.
constexpr int kMaxStrikes = 3;

// What every part of the main scene is built from: the catalogue's general content, the string tables
// its texts go into, and the sprites the catalogue names for each role.
class SceneKit {
  public:
    // Registers the screens' texts, the issue types' names and the talk bubble's lines.
    SceneKit(const content::General& general, StringTables& texts);

    const content::General& general() const { return general_; }
    StringTables& texts() { return texts_; }
    // The sprite the catalogue gives a role ("button.primary", "issueType.PPE"), empty when none.
    std::string Sprite(const std::string& role) const { return general_.Sprite(role); }
    // A reference to one of the screens' texts, resolved in the current language.
    static std::string Say(const char* screen) { return "${UI/" + std::string(screen) + "}"; }

  private:
    const content::General& general_;
    StringTables& texts_;
};

}  // namespace scenegen

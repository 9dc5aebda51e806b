#pragma once

#include "PlayedMinigame.h"
#include "TextPool.h"

#include <optional>
#include <string>

namespace platform {
class Json;
}

namespace report {

// What one statement of a store says about this game: a minigame played, a run's end, or nothing (a
// statement of another activity or of another kind).
struct Digested {
    enum class Kind { Other, Minigame, Run };
    Kind kind = Kind::Other;
    TraineeSeen trainee;
    PlayedMinigame minigame;
    PlayedRun run;
};

// Reads the game's statements as the record writes them, and as earlier versions wrote them (the
// minigame as the object, the run as its parent). Names are taken in English where a language map has
// it, else in its first language.
class StatementDigest {
  public:
    explicit StatementDigest(TextPool& texts) : texts_(texts) {}

    Digested Read(const platform::Json& statement) const;

  private:
    std::optional<TraineeSeen> Trainee(const platform::Json& actor) const;
    bool ReadMinigame(const platform::Json& statement, PlayedMinigame& minigame) const;
    bool ReadRun(const platform::Json& statement, PlayedRun& run) const;

    TextPool& texts_;
};

}  // namespace report

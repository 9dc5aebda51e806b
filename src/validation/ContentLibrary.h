#pragma once

#include "validation/ContentDocument.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Engine;
}

class ProblemList;

// The documents read so far, each loaded once, so that a template that several entries of the scene
// list name is checked and complained of once.
class ContentLibrary {
  public:
    ContentLibrary(platform::Engine& engine, ProblemList& problems);

    // The document at `resourcePath`, or none when there is none (reported at `requestedBy` each time).
    const ContentDocument* Get(const std::string& resourcePath, const Location& requestedBy);
    // The documents that loaded, in the order they were first asked for.
    std::vector<const ContentDocument*> loaded() const;

  private:
    platform::Engine& engine_;
    ProblemList& problems_;
    std::map<std::string, std::unique_ptr<ContentDocument>> documents_;
    std::vector<std::string> order_;
};

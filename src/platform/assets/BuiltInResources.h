#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Documents compiled into the program's modules, by resource name ("Localization/Game.xml"), as
// opposed to the asset files found by resource path. A module adds its own at start-up; readers such
// as the string tables look through all of them. A service: engine.Service<BuiltInResources>().
class BuiltInResources {
  public:
    struct Resource {
        std::string name;
        std::string text;
    };

    void Add(std::string name, std::string text) { resources_.push_back({std::move(name), std::move(text)}); }
    // In the order they were added.
    const std::vector<Resource>& all() const { return resources_; }

  private:
    std::vector<Resource> resources_;
};

}  // namespace platform

#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace report {

// One copy of each text a report meets many times (trainees, names, rules, identifiers), so that a
// hundred thousand rows hold pointers, not copies. A text lives as long as its pool.
class TextPool {
  public:
    TextPool() = default;
    TextPool(const TextPool&) = delete;
    TextPool& operator=(const TextPool&) = delete;

    const std::string* Intern(std::string_view text);
    // The empty text, which every pool holds.
    const std::string* empty() { return Intern({}); }

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_set<std::string, Hash, std::equal_to<>> texts_;
};

}  // namespace report

#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// One reference found in a text: "${", a name (`token`: any characters but "}"), "}".
struct ReferenceMatch {
    std::string_view whole;
    std::string_view token;
};

// Finds references in a text, in one pass: a reference ends at the first "}" after its "${", so a
// text with an opening but no closing brace after it holds no further references at all. (A
// backtracking regular expression would retry every later "${" to the end of the text, and recurse
// once per character while it does.)
class ReferencePattern {
  public:
    // The first reference that starts at `from` or later.
    std::optional<ReferenceMatch> Find(std::string_view text, std::size_t from = 0) const;
};

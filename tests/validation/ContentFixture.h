#pragma once

#include <map>
#include <string>
#include <vector>

namespace validation_testing {

// The smallest content the validator finds nothing wrong with: a main scene with every screen the
// controller names, one minigame template (three issue parts, two of them sharing a plan image, one
// brought in by a link), the background, the sprites and an English and a Spanish table.
// Files by their path below the asset root.
std::map<std::string, std::string> CleanContent();

// The lines the validator prints for `content`.
std::vector<std::string> Validate(const std::map<std::string, std::string>& content);

}  // namespace validation_testing

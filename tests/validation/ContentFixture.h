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

// The start of a minigame template of the clean content's shape: its root "Site" with the minigame's
// controller (issue parts A and B, tap controls Taps/A and Taps/B, the plan's tweeners and clock under
// Plan) and its camera, then the opening of the root's children for the parts, the taps and the plan.
std::string MinigameSite();

// The lines the validator prints for `content`.
std::vector<std::string> Validate(const std::map<std::string, std::string>& content);

}  // namespace validation_testing

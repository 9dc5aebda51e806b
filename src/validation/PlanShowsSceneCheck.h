#pragma once

#include "validation/ContentCheck.h"

#include <cstddef>

class ContentDocument;

// Every way a minigame template can be set up shows a plan that holds what its scene holds: each thing
// plans draw (ShownElements) that the scene shows outside the issue part appears in the plan in kind,
// count and place, and the plan shows nothing of the kind the scene does not hold. The setups are all
// those the game's draws can give: each issue part with each of its not-matching situations and
// variants, beside every matching situation the other parts (and the parts a situation links) may show,
// as parts that share a plan image allow.
class PlanShowsSceneCheck final : public ContentCheck {
  public:
    // How far apart (in view pixels, along the site) a thing in the scene and its mark on the plan may
    // stand and still be in the same place.
    static constexpr int kPlaceTolerance = 48;

    void Run(ValidationContext& context) const override;
    // The setups of the template, checked; reported to the context's problems.
    static std::size_t CheckTemplate(ValidationContext& context, const ContentDocument& document);
};

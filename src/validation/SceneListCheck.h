#pragma once

#include "validation/ContentCheck.h"

// The run's configuration on the controller: `loops` and `phases` of at least 1, a non-empty scene list
// whose every entry names a phase folder for each phase, a first difficulty level of 1, a phase
// banner sprite for each phase the banner shows; and the stored assets the controller loads by path:
// a template for every path the list produces (reported where the list names it), the traffic-control
// background (which must not carry the tag that the clean-up destroys) and the two ending sprites.
class SceneListCheck final : public ContentCheck {
  public:
    void Run(ValidationContext& context) const override;

  private:
    static void CheckProgression(ValidationContext& context);
    static void CheckPhaseBanner(ValidationContext& context);
    static void CheckStoredAssets(ValidationContext& context);
};

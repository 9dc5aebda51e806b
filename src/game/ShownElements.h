#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

#include <string>
#include <vector>

// What a drawing of a minigame shows of the things plans draw (a sign, a cone, a shore, a guardrail):
// each one's kind and the place where it stands, in the pixels of the catalogue's view the drawing is in
// (the scene view's for a situation, the plan view's for a plan piece; the two share their horizontal
// axis). The game draws from the sprites and reads none of this; the content check that every plan shows
// what its scene holds reads it.
//
// Scene data, on a situation: `elements` (what its sprites show), `matchPlanElements` (what its matching
// plan sprite shows) or `variantPlanElements` (what the plan sprite of each not-matching variant shows, in
// variant order). On a plan object: `elements`.
class ShownElements final : public platform::Component {
  public:
    struct Element {
        std::string kind;
        int x = 0;
        int y = 0;

        static void Describe(platform::StructBuilder<Element>& type);
    };
    struct Drawing {
        std::vector<Element> elements;

        static void Describe(platform::StructBuilder<Drawing>& type);
    };

    std::vector<Element> elements;
    std::vector<Element> matchPlanElements;
    std::vector<Drawing> variantPlanElements;

    static void Describe(platform::TypeBuilder<ShownElements>& type);
};

#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

#include <vector>

class Issue;
class IssuePart;
class OrderedTapsMinigame;

// Brings further parts into play: when the situation an issue part shows has the same name as one of
// `linkedParts`, that part joins the minigame's issue parts and is set up as a matching part.
//
// Scene data: `linkedParts` (issue parts outside `issueParts`), `game` (the minigame of the part).
class LinkedIssue final : public platform::Component {
  public:
    std::vector<platform::Ref<IssuePart>> linkedParts;
    platform::Ref<OrderedTapsMinigame> game;

    void SetIssue(Issue* theIssue);

    static void Describe(platform::TypeBuilder<LinkedIssue>& type);
};

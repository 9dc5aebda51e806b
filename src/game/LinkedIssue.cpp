#include "game/LinkedIssue.h"

#include "game/Issue.h"
#include "game/IssuePart.h"
#include "game/OrderedTapsMinigame.h"
#include "platform/runtime/Engine.h"

#include <algorithm>

using namespace platform;

void LinkedIssue::SetIssue(Issue* theIssue) {
    for (const Ref<IssuePart>& linked : linkedParts) {
        engine().log().Warning(theIssue ? theIssue->name() + " (Issue)" : std::string("null"));
        IssuePart* part = linked.get();
        OrderedTapsMinigame* minigame = game.get();
        if (!theIssue || !part || !minigame || part->name() != theIssue->name()) continue;
        auto& parts = minigame->issueParts;
        // A part already in play is not set up a second time (two parts linking each other would
        // otherwise append one another for ever).
        if (std::find(parts.begin(), parts.end(), linked) != parts.end()) continue;
        parts.push_back(linked);
    }
}

void LinkedIssue::Describe(TypeBuilder<LinkedIssue>& type) {
    type.Field("linkedParts", &LinkedIssue::linkedParts).Field("game", &LinkedIssue::game);
}

/*
 * Chooses and shows the one situation a site element presents, then prepares its button.
 * TurnOnSituation follows match into a matching or an issue path; both consult the caller's list
 * of established plan images, so that parts sharing an image do not contradict each other. That
 * list must be the same object for all parts of one minigame, and the order of the calls decides
 * which part sets an image first. Both paths end in LinkParts, which may bring more parts into
 * play.
 */
#include "game/IssuePart.h"

#include "game/Issue.h"
#include "game/LinkedIssue.h"
#include "game/OrderedButtonBase.h"
#include "game/OrderedTapsMinigame.h"
#include "platform/runtime/Engine.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"

using namespace platform;

void IssuePart::OnCreate() {
    for (const Ref<SceneObject>& situation : potentialIssueSituations)
        if (situation && situation->activeSelf()) situation->SetActive(false);
    // Overwrites any value from scene data, so the issue part has to be marked with match = false
    // after creation and before TurnOnSituation.
    match = true;
}

void IssuePart::TurnOnSituation(EstablishedPlanIndices& establishedIndexForParts) {
    if (match) {
        TurnOnMatching(establishedIndexForParts);
    } else {
        TurnOnIssue(establishedIndexForParts);
    }
}

// The pointer leads into the vector and is invalid once an entry is appended. Callers look up only
// when the part has a plan image.
Triple<Ref<UIImage>, int>* IssuePart::Established(EstablishedPlanIndices& established) const {
    for (auto& entry : established)
        if (entry.key == partOfPlan) return &entry;
    return nullptr;
}

int IssuePart::DrawOtherThan(int taken, int count, const char* situations) {
    // Without this guard the loop below would never end when 0 is both taken and the only index. A
    // taken index beyond count needs no guard, as any draw differs from it.
    if (count < 1 || (count == 1 && taken == 0)) {
        engine().log().Error("The issue part " + name() + " has no other " + situations +
                             " situation to show than " + std::to_string(taken));
        return taken;
    }
    // Starting at the taken index forces at least one draw: with taken 1 and count 3 the result is
    // 0 or 2.
    int index = taken;
    while (index == taken)
        index = engine().random().Range(0, count);
    return index;
}

void IssuePart::TurnOnMatching(EstablishedPlanIndices& established) {
    const int count = static_cast<int>(potentialMatchSituations.size());
    if (count == 0) {
        engine().log().Error("The issue part " + name() + " has no matching situation");
        return;
    }
    int index = engine().random().Range(0, count);
    if (partOfPlan) {
        if (auto* entry = Established(established)) {
            // A second value other than -1 means the issue part set this image first, so its index
            // is avoided: (image, 1, 1) with three situations gives 0 or 2. Otherwise the index of
            // the earlier matching part is shared: (image, 2, -1) gives 2, or an error and the
            // part's own draw if it has only two situations.
            if (entry->value2 != -1) {
                index = DrawOtherThan(entry->value2, count, "matching");
            } else if (entry->value1 < count) {
                index = entry->value1;
            } else {
                engine().log().Error("The issue part " + name() + " has no matching situation " +
                                     std::to_string(entry->value1) + " to share its plan image with");
            }
        } else {
            established.emplace_back(partOfPlan, index, -1);
        }
    }
    engine().log().Warning(name() + " " + std::to_string(index));
    SceneObject* situation = potentialMatchSituations[static_cast<std::size_t>(index)].get();
    Issue* issue = situation ? situation->GetComponent<Issue>() : nullptr;
    if (situation) situation->SetActive(true);
    if (issue) issue->SetupIssue(true, partOfPlan.get(), false);
    if (OrderedButtonBase* tap = button.get()) {
        // A matching part is no valid target: its button is set to fail and its object is switched
        // off.
        tap->failOnPress = true;
        tap->sceneObject().SetActive(false);
    }
    // Assigned on the matching path only, so GetIssue does not return the situation of an issue
    // part.
    _matchIssue = Ref<Issue>(issue);
    if (issue) LinkParts(*issue);
}

void IssuePart::TurnOnIssue(EstablishedPlanIndices& established) {
    const int count = static_cast<int>(potentialIssueSituations.size());
    if (count == 0) {
        engine().log().Error("The issue part " + name() + " has no situation that does not match the plan");
        return;
    }
    int index = engine().random().Range(0, count);
    auto* entry = partOfPlan ? Established(established) : nullptr;
    if (entry) {
        // The not-matching index must differ from the one already on the plan: with (image, 1, -1)
        // and a draw of 1, it draws again. The entry itself is not changed, so later matching
        // parts still share index 1.
        if (index == entry->value1) index = DrawOtherThan(entry->value1, count, "not-matching");
    } else {
        established.emplace_back(partOfPlan, index, index);
    }
    SceneObject* situation = potentialIssueSituations[static_cast<std::size_t>(index)].get();
    Issue* issue = situation ? situation->GetComponent<Issue>() : nullptr;
    // Checked before activation, so a situation without an Issue stays hidden and the button is
    // not wired.
    if (!issue) {
        engine().log().Error("The situation " + std::to_string(index) + " of " + name() +
                             " carries no Issue");
        return;
    }
    situation->SetActive(true);
    issue->SetupIssue(false, partOfPlan.get(), specialIssuePart);
    if (button) button->failOnPress = false;
    if (auto* game =
            sceneObject().parent() ? sceneObject().parent()->GetComponent<OrderedTapsMinigame>() : nullptr)
        game->currentIssueType = issue->issueType;
    WireIssueButton(*issue);
    LinkParts(*issue);
}

// Adds two listeners per call and removes none, so a part should be turned on once; a second call
// would report each tap twice. The feedback text is fetched at the tap, from the variant
// SetupIssue drew earlier.
void IssuePart::WireIssueButton(Issue& issue) {
    OrderedButtonBase* tap = button.get();
    UIButton* control = tap ? tap->GetComponent<UIButton>() : nullptr;
    SceneObject* parent = sceneObject().parent();
    auto* game = parent ? parent->GetComponent<OrderedTapsMinigame>() : nullptr;
    if (!control || !game) {
        engine().log().Error("The issue part " + name() + " has no UI button or no minigame to report to");
        return;
    }
    // The kind and feedback text are recorded before the tap is counted, so the outcome carries them.
    control->onClick.AddListener([game = Ref<OrderedTapsMinigame>(*game), shown = Ref<Issue>(issue)] {
        if (game && shown) game->SetIssueTypeAndFeedback(shown->issueType, shown->GetDescription());
    });
    control->onClick.AddListener(
        [game = Ref<OrderedTapsMinigame>(*game), hit = Ref<OrderedButtonBase>(*tap)] {
            if (game && hit) game->ButtonHit(*hit);
        });
}

// SetIssue may append to the minigame's issueParts, which can reallocate that vector, so a loop
// over it that turns parts on must not hold iterators or references across the call.
void IssuePart::LinkParts(Issue& shown) {
    if (LinkedIssue* link = GetComponent<LinkedIssue>()) link->SetIssue(&shown);
}

void IssuePart::Describe(TypeBuilder<IssuePart>& type) {
    type.Field("potentialIssueSituations", &IssuePart::potentialIssueSituations)
        .Field("potentialMatchSituations", &IssuePart::potentialMatchSituations)
        .Field("button", &IssuePart::button)
        .Field("partOfPlan", &IssuePart::partOfPlan)
        .Field("match", &IssuePart::match)
        .Field("specialIssuePart", &IssuePart::specialIssuePart)
        .Field("label", &IssuePart::label);
}

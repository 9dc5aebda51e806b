/*
 * Puts one situation on the plan and remembers which variant was drawn. SetupIssue branches on
 * outOfPlan and matchPlan, and each branch then either sets a sprite on the part's plan image or
 * activates a plan object, depending on spriteAsPlanPart. The result is kept in nmIndex, which the
 * description and source getters use later as their list index, so they are meaningful only after
 * SetupIssue has run.
 */
#include "game/Issue.h"

#include "platform/assets/Sprite.h"
#include "platform/runtime/Engine.h"
#include "platform/ui/UIImage.h"

using namespace platform;

AssetPtr<Sprite> Issue::SetupIssue(bool matchPlan, UIImage* planPart, bool special) {
    if (outOfPlan) {
        // Nothing is drawn for a situation outside the plan, so index 0 makes the getters return
        // the first description and source.
        nmIndex = 0;
        return nullptr;
    }
    if (matchPlan) {
        SetupMatching(planPart);
    } else {
        SetupNotMatching(planPart, special);
    }
    // Returned for a not-matching setup too, whatever variant was drawn; it may be empty.
    return matchPlanPartSprite;
}

void Issue::SetupMatching(UIImage* planPart) {
    Log& log = engine().log();
    if (!spriteAsPlanPart) {
        if (SceneObject* piece = matchPlanPartObj.get()) {
            piece->SetActive(true);
            // -1 marks a matching situation: it lies outside every description list, so
            // DescriptionShown and SourceShown return an empty string.
            nmIndex = -1;
        } else {
            log.Error("matchPlanPart gameobject should NOT be null on this issue. " + name());
        }
        return;
    }
    if (!matchPlanPartSprite) {
        log.Error(isIssueAnyway ? "math situations on IssuePart is not set properly."
                                : "match plan part sprite is not set properly.");
        return;
    }
    if (!planPart) {
        log.Error("plan part on the issuePart should NOT be null in this case." + name());
        return;
    }
    planPart->sprite = matchPlanPartSprite;
    nmIndex = -1;
}

void Issue::SetupNotMatching(UIImage* planPart, bool special) {
    Log& log = engine().log();
    Random& random = engine().random();
    if (!spriteAsPlanPart) {
        if (notMatchPlanPartsObj.empty()) {
            log.Error("notMatch plan gameobjects should NOT be null on this issue. " + name());
            return;
        }
        // The upper bound is exclusive: with three objects the draw gives 0, 1 or 2. The same
        // index later picks the description and the source, so the lists must keep the same order.
        nmIndex = random.Range(0, static_cast<int>(notMatchPlanPartsObj.size()));
        if (SceneObject* piece = notMatchPlanPartsObj[static_cast<std::size_t>(nmIndex)].get())
            piece->SetActive(true);
        return;
    }
    if (notMatchPlanPartsSprite.empty()) {
        log.Error("notMatch plan sprites should NOT be null on this issue.");
        return;
    }
    const int count = static_cast<int>(notMatchPlanPartsSprite.size());
    nmIndex = random.Range(0, count);
    log.Message(std::to_string(nmIndex) + " " + std::to_string(count));
    // A special part still needs the drawn index for its feedback, but its plan image is left
    // untouched, so planPart may be null here.
    if (special) return;
    if (!planPart) {
        log.Error("plan part on the issuePart should NOT be null in this case.");
        return;
    }
    planPart->sprite = notMatchPlanPartsSprite[static_cast<std::size_t>(nmIndex)];
}

std::string Issue::GetDescription() {
    engine().log().Message("GetDescription");
    if (nmIndex < 0 || nmIndex >= static_cast<int>(notMatchDescriptions.size())) {
        engine().log().Error("No description " + std::to_string(nmIndex) + " on the issue " + name());
        return {};
    }
    return notMatchDescriptions[static_cast<std::size_t>(nmIndex)];
}

std::string Issue::DescriptionShown() const {
    const bool drawn = nmIndex >= 0 && nmIndex < static_cast<int>(notMatchDescriptions.size());
    return drawn ? notMatchDescriptions[static_cast<std::size_t>(nmIndex)] : std::string();
}

// Checked against its own list, so a shorter source list is allowed: with nmIndex 1, two
// descriptions and one source, the description is found and the source is empty.
std::string Issue::SourceShown() const {
    const bool drawn = nmIndex >= 0 && nmIndex < static_cast<int>(notMatchSources.size());
    return drawn ? notMatchSources[static_cast<std::size_t>(nmIndex)] : std::string();
}

void Issue::Describe(TypeBuilder<Issue>& type) {
    type.Field("issueType", &Issue::issueType)
        .Field("isIssueAnyway", &Issue::isIssueAnyway)
        .Field("spriteAsPlanPart", &Issue::spriteAsPlanPart)
        .Field("outOfPlan", &Issue::outOfPlan)
        .Field("notMatchDescriptions", &Issue::notMatchDescriptions)
        .Field("notMatchSources", &Issue::notMatchSources)
        .Field("notMatchPlanPartsSprite", &Issue::notMatchPlanPartsSprite)
        .Field("notMatchPlanPartsObj", &Issue::notMatchPlanPartsObj)
        .Field("matchPlanPartSprite", &Issue::matchPlanPartSprite)
        .Field("matchPlanPartObj", &Issue::matchPlanPartObj);
}

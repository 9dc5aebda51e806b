/*
 * Checks, for each minigame template, that the parts hold what their situations need when drawn as
 * matching or as the issue. Run builds one list of parts with SetupOrder and uses it both for
 * CheckPart, which looks at each part alone, and for CheckSharedPlanImages, which needs the order
 * because it compares a part with earlier ones. CheckPart filters the situations through IssuesOf
 * and hands the Issues left to CheckMatching or CheckNotMatching. CheckLinks comes last and looks
 * at the links themselves.
 */
#include "validation/SituationCheck.h"

#include "game/Issue.h"
#include "game/IssuePart.h"
#include "game/LinkedIssue.h"
#include "game/OrderedButtonBase.h"
#include "game/OrderedTapsMinigame.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UIButton.h"
#include "validation/Required.h"
#include "validation/ValidationContext.h"

#include <algorithm>

namespace {

std::string Count(std::size_t count, const char* what) {
    return std::to_string(count) + " " + what;
}

// Three cases by the issue's flags: out of the plan needs nothing, an object piece needs its
// object, and a sprite piece needs both the sprite and an image on the part to show it.
void CheckMatching(ProblemList& problems, const ContentDocument& document, const Issue& issue,
                   const IssuePart& part) {
    if (issue.outOfPlan) return;
    if (!issue.spriteAsPlanPart) {
        required::Reference(problems, document.At(issue, "matchPlanPartObj"), issue.matchPlanPartObj);
        return;
    }
    if (!issue.matchPlanPartSprite) problems.Add(document.At(issue, "matchPlanPartSprite"), "is not set");
    if (!part.partOfPlan)
        problems.Add(document.At(part, "partOfPlan"),
                     "is not set, but the situation '" + issue.sceneObject().name() + "' shows itself on it");
}

// The same flags decide here, but a not-matching situation inside the plan has a list of variants
// and a description for each, so the two lengths must agree.
void CheckNotMatching(ProblemList& problems, const ContentDocument& document, const Issue& issue,
                      const IssuePart& part) {
    const Location descriptions = document.At(issue, "notMatchDescriptions");
    for (std::size_t i = 0; i < issue.notMatchDescriptions.size(); ++i) {
        if (issue.notMatchDescriptions[i].empty())
            problems.Add(descriptions.WithField("notMatchDescriptions[" + std::to_string(i) + "]"),
                         "is empty");
    }
    // Out of the plan one description is enough and further ones are accepted; the return skips
    // the variant lists, which are not looked at then.
    if (issue.outOfPlan) {
        if (issue.notMatchDescriptions.empty())
            problems.Add(descriptions,
                         "is empty, but a situation out of the plan gives the description at index 0");
        return;
    }
    // Whichever list applies, its length and field name are kept here so that the comparison at
    // the end serves both. Three sprites with two descriptions give "has 2 descriptions for 3
    // not-matching plan pieces in notMatchPlanPartsSprite".
    std::size_t variants = 0;
    const char* variantsField = nullptr;
    if (issue.spriteAsPlanPart) {
        variants = issue.notMatchPlanPartsSprite.size();
        variantsField = "notMatchPlanPartsSprite";
        for (std::size_t i = 0; i < variants; ++i) {
            if (!issue.notMatchPlanPartsSprite[i])
                problems.Add(document.At(issue, "notMatchPlanPartsSprite[" + std::to_string(i) + "]"),
                             "is not set");
        }
        // A special issue part may go without a plan image here, though a matching sprite
        // situation still asks for one in CheckMatching.
        if (!part.partOfPlan && !part.specialIssuePart)
            problems.Add(document.At(part, "partOfPlan"),
                         "is not set, but the issue '" + issue.sceneObject().name() + "' shows itself on it");
    } else {
        variants = issue.notMatchPlanPartsObj.size();
        variantsField = "notMatchPlanPartsObj";
        for (std::size_t i = 0; i < variants; ++i) {
            if (!issue.notMatchPlanPartsObj[i])
                problems.Add(document.At(issue, "notMatchPlanPartsObj[" + std::to_string(i) + "]"),
                             "is not set");
        }
    }
    // An empty list is reported alone; the length comparison would only repeat it when
    // descriptions exist.
    if (variants == 0) {
        problems.Add(document.At(issue, variantsField),
                     "is empty; the issue has no not-matching plan piece to draw");
    } else if (issue.notMatchDescriptions.size() != variants) {
        problems.Add(descriptions, "has " + Count(issue.notMatchDescriptions.size(), "descriptions") +
                                       " for " + Count(variants, "not-matching plan pieces") + " in " +
                                       variantsField);
    }
}

// Each situation is set and carries an Issue; the Issues found, in list order.
std::vector<const Issue*> IssuesOf(ProblemList& problems, const ContentDocument& document,
                                   const IssuePart& part,
                                   const std::vector<platform::Ref<platform::SceneObject>>& situations,
                                   const char* field) {
    // Leaves out what it reports, so a position in the result need not be the index in the list:
    // with the second of three unset, the third situation comes back at position 1. The reported
    // place uses the list's own index.
    std::vector<const Issue*> issues;
    for (std::size_t i = 0; i < situations.size(); ++i) {
        const Location at = document.At(part, std::string(field) + "[" + std::to_string(i) + "]");
        const platform::SceneObject* situation = situations[i].get();
        if (!situation) {
            problems.Add(at, "is not set");
        } else if (const Issue* issue = situation->GetComponent<Issue>()) {
            issues.push_back(issue);
        } else {
            problems.Add(at, "'" + situation->name() + "' carries no Issue");
        }
    }
    return issues;
}

}  // namespace

// Templates with no root, or with no OrderedTapsMinigame on it, are passed over without a problem.
void SituationCheck::Run(ValidationContext& context) const {
    for (const ContentDocument* document : context.minigameTemplates) {
        if (!document->root()) continue;
        const auto* game = document->root()->GetComponent<OrderedTapsMinigame>();
        if (!game) continue;
        const std::vector<const IssuePart*> order = SetupOrder(*document, *game);
        for (std::size_t i = 0; i < order.size(); ++i)
            CheckPart(context.problems, *document, *order[i], i < game->issueParts.size());
        CheckSharedPlanImages(context.problems, *document, order, game->issueParts.size());
        for (const LinkedIssue* link : document->Find<LinkedIssue>())
            CheckLinks(context.problems, *document, *link, *game);
    }
}

// Listed parts come first in list order, then linked parts in the order their links are found.
// Every set link is taken, whichever situation would bring it in, so a part appears here even if
// no draw reaches it.
std::vector<const IssuePart*> SituationCheck::SetupOrder(const ContentDocument& document,
                                                         const OrderedTapsMinigame& game) {
    std::vector<const IssuePart*> order;
    for (const auto& part : game.issueParts) {
        if (part) order.push_back(part.get());
    }
    // A linked part joins the setup after the others; a part listed already is not added twice here.
    for (const LinkedIssue* link : document.Find<LinkedIssue>()) {
        for (const auto& linked : link->linkedParts) {
            if (linked && std::find(order.begin(), order.end(), linked.get()) == order.end())
                order.push_back(linked.get());
        }
    }
    return order;
}

void SituationCheck::CheckPart(ProblemList& problems, const ContentDocument& document, const IssuePart& part,
                               bool mayShowIssue) {
    // The order of the two tests matters: an unset button is reported by Reference and ends the
    // condition before the button is dereferenced.
    if (required::Reference(problems, document.At(part, "button"), part.button) &&
        !part.button->sceneObject().GetComponent<platform::UIButton>())
        problems.Add(document.At(part, "button"), "'" + part.button->sceneObject().Path() +
                                                      "' carries no UIButton for the issue's listeners");

    if (part.potentialMatchSituations.empty())
        problems.Add(document.At(part, "potentialMatchSituations"),
                     "is empty; a matching part draws one of them");
    for (const Issue* issue :
         IssuesOf(problems, document, part, part.potentialMatchSituations, "potentialMatchSituations")) {
        if (issue->sceneObject().activeSelf())
            problems.Add(document.At(issue->sceneObject()),
                         "is active in the template; a matching situation shows only when it is drawn");
        CheckMatching(problems, document, *issue, part);
    }

    // Only a part that may be the issue needs issue situations, but those a linked part does have
    // are checked below all the same.
    if (mayShowIssue && part.potentialIssueSituations.empty())
        problems.Add(
            document.At(part, "potentialIssueSituations"),
            "is empty, but the part is among the minigame's issue parts and may be drawn to show the issue");
    for (const Issue* issue :
         IssuesOf(problems, document, part, part.potentialIssueSituations, "potentialIssueSituations"))
        CheckNotMatching(problems, document, *issue, part);
}

// Parts that share a plan image also depend on the index drawn for it, so their lists must allow
// that. A pair is measured with either part as the issue and with both matching; positions below
// `issueParts` count as possible issue parts.
void SituationCheck::CheckSharedPlanImages(ProblemList& problems, const ContentDocument& document,
                                           const std::vector<const IssuePart*>& order,
                                           std::size_t issueParts) {
    for (std::size_t later = 0; later < order.size(); ++later) {
        const IssuePart& part = *order[later];
        // Without this, two parts with no plan image would compare equal as null and pass for
        // sharing one.
        if (!part.partOfPlan) continue;
        // With A, B and C on one image, B and C are each compared with A, and C is not compared
        // with B.
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            const IssuePart& first = *order[earlier];
            if (first.partOfPlan.get() != part.partOfPlan.get()) continue;
            // If the first part has three matching situations and this one two, index 2 drawn
            // there has no counterpart here, which the last test reports. A single situation on
            // this part leaves no other index to draw when one of the two is the issue, which the
            // first two tests report.
            const std::string shared = "shares its plan image with '" + first.sceneObject().name() + "'";
            // The issue part redraws while it hits the index a matching part set first.
            if (later < issueParts && part.potentialIssueSituations.size() < 2)
                problems.Add(document.At(part, "potentialIssueSituations"),
                             "has " + Count(part.potentialIssueSituations.size(), "situations") +
                                 " but the part " + shared +
                                 ", so as the issue it needs two to draw another index");
            // A matching part redraws while it hits the issue's index.
            if (earlier < issueParts && part.potentialMatchSituations.size() < 2)
                problems.Add(document.At(part, "potentialMatchSituations"),
                             "has " + Count(part.potentialMatchSituations.size(), "situations") +
                                 " but the part " + shared +
                                 ", so beside the issue it needs two to draw another index");
            // Two matching parts show the situation of the same index.
            if (part.potentialMatchSituations.size() < first.potentialMatchSituations.size())
                problems.Add(document.At(part, "potentialMatchSituations"),
                             "has " + Count(part.potentialMatchSituations.size(), "situations") +
                                 " but the part " + shared + ", which has " +
                                 std::to_string(first.potentialMatchSituations.size()) +
                                 ": it shows the situation of the index drawn there");
            break;  // the first part that set the image is the one whose index counts
        }
    }
}

void SituationCheck::CheckLinks(ProblemList& problems, const ContentDocument& document,
                                const LinkedIssue& link, const OrderedTapsMinigame& game) {
    required::Reference(problems, document.At(link, "game"), link.game);
    // The owner is the IssuePart on the link's own object, and the names of its situations are
    // what the link goes by. Without it the entries are still checked for being set and for being
    // listed already, and the missing owner is reported once after the loop.
    const IssuePart* owner = link.sceneObject().GetComponent<IssuePart>();
    for (std::size_t i = 0; i < link.linkedParts.size(); ++i) {
        const Location at = document.At(link, "linkedParts[" + std::to_string(i) + "]");
        const IssuePart* linked = link.linkedParts[i].get();
        if (!linked) {
            problems.Add(at, "is not set");
            continue;
        }
        const std::string& name = linked->sceneObject().name();
        if (std::any_of(game.issueParts.begin(), game.issueParts.end(),
                        [linked](const auto& part) { return part.get() == linked; }))
            problems.Add(
                at, "'" + name + "' is among the minigame's issue parts already, so a link sets it up twice");
        if (!owner) continue;
        const auto namedLikeIt = [&name](const auto& situation) {
            return situation && situation->name() == name;
        };
        // One situation of that name in either list is enough, as both matching and issue
        // situations can link.
        if (std::none_of(owner->potentialMatchSituations.begin(), owner->potentialMatchSituations.end(),
                         namedLikeIt) &&
            std::none_of(owner->potentialIssueSituations.begin(), owner->potentialIssueSituations.end(),
                         namedLikeIt))
            problems.Add(at, "'" + name + "' is named like none of the situations of '" +
                                 owner->sceneObject().name() + "', so nothing brings it into play");
    }
    if (!owner) problems.Add(document.At(link, {}), "its object carries no IssuePart whose situations link");
}

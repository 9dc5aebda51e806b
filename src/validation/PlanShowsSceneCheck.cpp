/*
 * Replays the draws by which a minigame template can be set up and compares, in each finished
 * setup, what the scene shows with what the plan shows. SetupWalk goes through the parts in order,
 * branching by copying a Setup for each situation and variant, and hands a Setup with no part left
 * to Check. Check gathers both sides as Marks, Compare pairs them by kind and place, and Note
 * collects what stays unpaired. Findings gather across the whole walk and reach the problem list
 * in Report, since only then is the number of setups known.
 */
#include "validation/PlanShowsSceneCheck.h"

#include "game/Issue.h"
#include "game/IssuePart.h"
#include "game/LinkedIssue.h"
#include "game/OrderedTapsMinigame.h"
#include "game/ShownElements.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UIImage.h"
#include "validation/ContentDocument.h"
#include "validation/ValidationContext.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

namespace {

using Element = ShownElements::Element;

// A plan image set by the setup so far: by which situation, and with which of its variants (-1 for its
// matching sprite).
struct ImageSetting {
    const platform::UIImage* image = nullptr;
    const Issue* by = nullptr;
    int variant = -1;
};

// The index a shared plan image was first drawn at: by a matching part (issue -1) or by the issue part.
struct Established {
    const platform::UIImage* image = nullptr;
    int index = 0;
    int issue = -1;
};

struct Shown {
    const IssuePart* part = nullptr;
    const Issue* issue = nullptr;
};

// One way the game's draws can set the minigame up, as far as it has got.
struct Setup {
    // Starts as the minigame's listed parts and may grow at the end while the walk runs, as Link
    // appends; `next` is the position to set up now, and `issuePart` the position of the part that
    // shows the issue.
    std::vector<const IssuePart*> parts;
    std::size_t next = 0;
    std::size_t issuePart = 0;
    std::vector<Established> established;
    std::vector<Shown> shown;
    std::vector<ImageSetting> images;
    // Plan objects switched on by the parts that match; the issue part's own are the issue's business.
    std::vector<const platform::SceneObject*> planObjects;
};

// A thing one side shows, and where its listing is.
struct Mark {
    Element element;
    Location at;
};

// The indices a draw in [0, count) can give; none for an empty list.
std::vector<int> All(std::size_t count) {
    std::vector<int> choices;
    for (int i = 0; i < static_cast<int>(count); ++i)
        choices.push_back(i);
    return choices;
}

// The indices a redraw until it differs from `taken` can give.
std::vector<int> AllBut(std::size_t count, int taken) {
    std::vector<int> choices = All(count);
    // With three entries and 1 taken, 0 and 2 are left; with a single entry and 0 taken nothing is
    // left, and the fallback below gives 0 back. A taken index outside the list removes nothing.
    std::erase(choices, taken);
    // The game, with no other index to draw, logs an error and keeps the one it has.
    if (choices.empty() && taken >= 0 && taken < static_cast<int>(count)) choices.push_back(taken);
    return choices;
}

// Gives null while no part has set the image. The pointer leads into this Setup's own vector, so
// it must not be used after another entry is pushed there.
Established* Find(Setup& setup, const platform::UIImage* image) {
    for (Established& entry : setup.established)
        if (entry.image == image) return &entry;
    return nullptr;
}

// Keeps one setting per image: a later part that sets the same image replaces the earlier picture,
// so Check lists only the sprite that ends up on it.
void SetImage(Setup& setup, const platform::UIImage* image, const Issue& by, int variant) {
    for (ImageSetting& setting : setup.images) {
        if (setting.image == image) {
            setting = {image, &by, variant};
            return;
        }
    }
    setup.images.push_back({image, &by, variant});
}

// A situation named like a linked part brings that part into the setup, once.
void Link(Setup& setup, const IssuePart& part, const Issue& shown) {
    const auto* link = part.sceneObject().GetComponent<LinkedIssue>();
    if (!link) return;
    for (const auto& linked : link->linkedParts) {
        // The shown situation's object must be named exactly as the linked part's object. A new
        // part goes to the end, so it is set up after the parts already waiting, and its own
        // situations can link further parts.
        if (!linked || linked->sceneObject().name() != shown.sceneObject().name()) continue;
        if (std::find(setup.parts.begin(), setup.parts.end(), linked.get()) == setup.parts.end())
            setup.parts.push_back(linked.get());
    }
}

// The x range a part's things stand in the scene, over every situation it may show.
std::pair<int, int> RangeOf(const IssuePart& part) {
    // Starts inverted, so a part with no listed elements gives a range whose first exceeds its
    // second. No x lies in it, so Check leaves out no mark, and the margin moves both ends inwards
    // without overflow.
    std::pair<int, int> range{INT_MAX, INT_MIN};
    for (const auto* situations : {&part.potentialMatchSituations, &part.potentialIssueSituations}) {
        for (const auto& situation : *situations) {
            const auto* shown = situation ? situation->GetComponent<ShownElements>() : nullptr;
            if (!shown) continue;
            for (const Element& element : shown->elements) {
                range.first = std::min(range.first, element.x);
                range.second = std::max(range.second, element.x);
            }
        }
    }
    // Tight: on a plan image two parts share, the neighbour's marks may stand close by.
    constexpr int kMargin = PlanShowsSceneCheck::kPlaceTolerance / 3;
    // The margin is 48 / 3 = 16, so elements at x 200 to 260 give a range of 184 to 276, both ends
    // included.
    return {range.first - kMargin, range.second + kMargin};
}

class SetupWalk {
  public:
    SetupWalk(ValidationContext& context, const ContentDocument& document)
        : context_(context), document_(document) {}

    std::size_t Walk(const OrderedTapsMinigame& game) {
        Setup start;
        for (const auto& part : game.issueParts)
            if (part) start.parts.push_back(part.get());
        // Each listed part takes its turn as the issue part. The count is taken before the walk,
        // so parts that links append later are never the issue part.
        const std::size_t issueParts = start.parts.size();
        for (std::size_t issue = 0; issue < issueParts; ++issue) {
            Setup setup = start;
            setup.issuePart = issue;
            Next(std::move(setup));
        }
        Report();
        return setups_;
    }

  private:
    // Moves the walk on by one part and recurses until none is left. The size is read anew at each
    // step because Link may have lengthened the list in the meantime.
    void Next(Setup setup) {
        if (setup.next >= setup.parts.size()) return Check(setup);
        const IssuePart& part = *setup.parts[setup.next];
        const bool isIssue = setup.next == setup.issuePart;
        // A part with nothing to show is skipped, as the game skips it (SituationCheck reports it).
        if ((isIssue ? part.potentialIssueSituations : part.potentialMatchSituations).empty()) {
            setup.next += 1;
            return Next(std::move(setup));
        }
        if (isIssue) return SetUpIssue(std::move(setup), part);
        SetUpMatching(std::move(setup), part);
    }

    // A matching part has a free choice unless its plan image has an index already. If the issue
    // part set the image first, this part avoids that index; if another matching part did, it
    // takes the same one. With index 2 set by a matching part, a part with three situations shows
    // only its third.
    void SetUpMatching(Setup setup, const IssuePart& part) {
        const auto& situations = part.potentialMatchSituations;
        const platform::UIImage* image = part.partOfPlan.get();
        std::vector<int> choices = All(situations.size());
        bool establish = false;
        if (image) {
            if (const Established* entry = Find(setup, image)) {
                if (entry->issue != -1) {
                    choices = AllBut(situations.size(), entry->issue);
                } else if (entry->index < static_cast<int>(situations.size())) {
                    choices = {entry->index};
                }
            } else {
                establish = true;
            }
        }
        for (const int index : choices) {
            const platform::SceneObject* situation = situations[static_cast<std::size_t>(index)].get();
            const Issue* issue = situation ? situation->GetComponent<Issue>() : nullptr;
            // Each choice goes on with its own copy, so what one branch establishes, shows or
            // links cannot reach its siblings.
            Setup next = setup;
            next.next += 1;
            if (establish) next.established.push_back({image, index, -1});
            if (issue) {
                next.shown.push_back({&part, issue});
                if (!issue->outOfPlan && !issue->spriteAsPlanPart && issue->matchPlanPartObj)
                    next.planObjects.push_back(issue->matchPlanPartObj.get());
                if (!issue->outOfPlan && issue->spriteAsPlanPart && issue->matchPlanPartSprite && image)
                    SetImage(next, image, *issue, -1);
                Link(next, part, *issue);
            }
            Next(std::move(next));
        }
    }

    // The issue part avoids the index a matching part gave the shared image, and records its own
    // only when it comes first. With two free situations inside the plan and three variants each,
    // it branches six ways before the later parts multiply them.
    void SetUpIssue(Setup setup, const IssuePart& part) {
        const auto& situations = part.potentialIssueSituations;
        const platform::UIImage* image = part.partOfPlan.get();
        const Established* entry = image ? Find(setup, image) : nullptr;
        const std::vector<int> choices =
            entry ? AllBut(situations.size(), entry->index) : All(situations.size());
        for (const int index : choices) {
            const platform::SceneObject* situation = situations[static_cast<std::size_t>(index)].get();
            const Issue* issue = situation ? situation->GetComponent<Issue>() : nullptr;
            // A situation without an Issue stops the game's setup; SituationCheck reports it.
            if (!issue) continue;
            Setup drawn = setup;
            drawn.next += 1;
            if (!entry) drawn.established.push_back({image, index, index});
            drawn.shown.push_back({&part, issue});
            Link(drawn, part, *issue);
            // Out of the plan there is no variant to draw, so the situation goes on as one branch
            // instead of one per variant.
            if (issue->outOfPlan) {
                Next(std::move(drawn));
                continue;
            }
            // With no variants the loop below does not run, and this situation yields no setup at
            // all.
            const std::size_t variants = issue->spriteAsPlanPart ? issue->notMatchPlanPartsSprite.size()
                                                                 : issue->notMatchPlanPartsObj.size();
            for (std::size_t v = 0; v < variants; ++v) {
                Setup next = drawn;
                // For a special issue part the plan image is left alone and keeps whatever a
                // matching part sets on it.
                if (issue->spriteAsPlanPart && !part.specialIssuePart && image)
                    SetImage(next, image, *issue, static_cast<int>(v));
                Next(std::move(next));
            }
        }
    }

    // Both sides leave out what belongs to the issue part, since the issue is itself a difference
    // between them: its scene elements are skipped, marks on its image are dropped within its
    // range, and its plan objects were never collected.
    void Check(const Setup& setup) {
        ++setups_;
        const IssuePart& issuePart = *setup.parts[setup.issuePart];
        std::vector<Mark> scene;
        for (const Shown& shown : setup.shown) {
            if (shown.part == &issuePart) continue;
            const auto* listing = shown.issue->GetComponent<ShownElements>();
            if (!listing) continue;
            for (const Element& element : listing->elements)
                scene.push_back({element, document_.At(*listing, "elements")});
        }
        std::vector<Mark> plan;
        const std::pair<int, int> issueRange = RangeOf(issuePart);
        for (const ImageSetting& setting : setup.images) {
            const auto* listing = setting.by->GetComponent<ShownElements>();
            if (!listing) continue;
            const bool issuesImage = setting.image == issuePart.partOfPlan.get();
            const std::vector<Element>* elements = &listing->matchPlanElements;
            std::string field = "matchPlanElements";
            if (setting.variant >= 0) {
                const auto v = static_cast<std::size_t>(setting.variant);
                // A variant that has no listing of its own says nothing about the plan here, so it
                // adds no marks.
                if (v >= listing->variantPlanElements.size()) continue;
                elements = &listing->variantPlanElements[v].elements;
                field = "variantPlanElements[" + std::to_string(v) + "]";
            }
            for (const Element& element : *elements) {
                // What the plan draws where the issue stands is the issue's own business.
                if (issuesImage && element.x >= issueRange.first && element.x <= issueRange.second) continue;
                plan.push_back({element, document_.At(*listing, field)});
            }
        }
        for (const platform::SceneObject* object : setup.planObjects) {
            const auto* listing = object ? object->GetComponent<ShownElements>() : nullptr;
            if (!listing) continue;
            for (const Element& element : listing->elements)
                plan.push_back({element, document_.At(*listing, "elements")});
        }
        Compare(scene, plan);
    }

    // Pairs each thing of the scene with the nearest unpaired mark of its kind on the plan, in place.
    void Compare(const std::vector<Mark>& scene, std::vector<Mark> plan) {
        std::vector<bool> paired(plan.size(), false);
        for (const Mark& thing : scene) {
            std::size_t best = plan.size();
            // Starting at 49 with a strict comparison lets a distance of 48 pair and 49 not; of
            // two equally near marks the first in the list wins.
            int nearest = PlanShowsSceneCheck::kPlaceTolerance + 1;
            for (std::size_t i = 0; i < plan.size(); ++i) {
                if (paired[i] || plan[i].element.kind != thing.element.kind) continue;
                const int distance = std::abs(plan[i].element.x - thing.element.x);
                if (distance < nearest) {
                    nearest = distance;
                    best = i;
                }
            }
            if (best < plan.size()) {
                // A mark pairs once, so two things beside a single mark leave one thing to report;
                // this is how the count is checked.
                paired[best] = true;
                continue;
            }
            Note(thing.at, "the scene shows a '" + thing.element.kind + "' at x " +
                               std::to_string(thing.element.x) + " that the plan does not show");
        }
        for (std::size_t i = 0; i < plan.size(); ++i) {
            if (paired[i]) continue;
            Note(plan[i].at, "the plan shows a '" + plan[i].element.kind + "' at x " +
                                 std::to_string(plan[i].element.x) + " that the scene does not");
        }
    }

    void Note(const Location& at, const std::string& problem) {
        // Keyed by place and wording, so a repeat raises the count instead of adding an entry.
        ++found_[{at.Text(), problem}].count;
        found_[{at.Text(), problem}].at = at;
    }

    void Report() {
        // The map's order decides the order of the report: by place text, then by wording.
        for (const auto& [key, finding] : found_)
            context_.problems.Add(finding.at, key.second + " (in " + std::to_string(finding.count) + " of " +
                                                  std::to_string(setups_) + " setups)");
    }

    struct Finding {
        Location at;
        std::size_t count = 0;
    };

    ValidationContext& context_;
    const ContentDocument& document_;
    std::size_t setups_ = 0;
    std::map<std::pair<std::string, std::string>, Finding> found_;
};

}  // namespace

// Gives 0 when the template has no root or the root carries no OrderedTapsMinigame. Run counts as
// checked only the templates for which at least one setup was walked.
std::size_t PlanShowsSceneCheck::CheckTemplate(ValidationContext& context, const ContentDocument& document) {
    const auto* game = document.root() ? document.root()->GetComponent<OrderedTapsMinigame>() : nullptr;
    if (!game) return 0;
    return SetupWalk(context, document).Walk(*game);
}

void PlanShowsSceneCheck::Run(ValidationContext& context) const {
    std::size_t setups = 0;
    std::size_t templates = 0;
    for (const ContentDocument* document : context.minigameTemplates) {
        const std::size_t checked = CheckTemplate(context, *document);
        setups += checked;
        if (checked) ++templates;
    }
    context.summary.push_back("Plans checked against their scenes in " + std::to_string(setups) +
                              " setups of " + std::to_string(templates) + " minigame templates");
}

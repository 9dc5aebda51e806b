/*
 * Assembles a minigame's object tree for tests without scene data. The constructor makes an
 * inactive root, the part and image methods hang children under it, and Activate switches the root
 * on once the fields are set. The objects belong to the engine's scenes; the builder keeps just a
 * reference and plain pointers, so it is of use only while the engine and the root exist.
 */
#pragma once

#include "game/Issue.h"
#include "game/IssuePart.h"
#include "game/LinkedIssue.h"
#include "game/OrderedButton.h"
#include "game/OrderedTapsMinigame.h"
#include "platform/assets/Sprite.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"

#include <memory>
#include <string>
#include <vector>

namespace game_testing {

// Builds a minigame in code, inactive until Activate: a root with its OrderedTapsMinigame and issue
// parts whose situations carry plain Issues with a sprite plan piece each.
class MinigameBuilder {
  public:
    explicit MinigameBuilder(platform::Engine& engine) : engine_(engine) {
        root_ = &engine.scenes().CreateObject("Minigame");
        root_->SetActive(false);
        game_ = &root_->AddComponent<OrderedTapsMinigame>();
    }

    OrderedTapsMinigame& game() { return *game_; }
    platform::SceneObject& root() { return *root_; }

    // A sprite for plan pieces, told apart by name.
    static platform::AssetPtr<platform::Sprite> Piece(const std::string& name) {
        // Makes a new sprite on each call, so two pieces with the same name are still different
        // objects and have to be compared by name.
        return std::make_shared<platform::Sprite>(name, nullptr, platform::Rect{});
    }

    platform::UIImage& PlanImage(const std::string& name) {
        platform::SceneObject& image = engine_.scenes().CreateObject(name, root_->transform());
        return image.AddComponent<platform::UIImage>();
    }

    // A part with `matching` and `issues` situations named "<part>.match<i>" and "<part>.issue<i>"; each
    // shows the sprite of its own name on the plan image, when there is one.
    IssuePart& Part(const std::string& name, int matching, int issues, platform::UIImage* plan = nullptr,
                    bool inIssueParts = true) {
        // Part("P", 1, 2) creates the situations P.match0, P.issue0 and P.issue1 under the part,
        // and PButton beside the part under the root.
        platform::SceneObject& object = engine_.scenes().CreateObject(name, root_->transform());
        IssuePart& part = object.AddComponent<IssuePart>();
        for (int i = 0; i < matching; ++i)
            part.potentialMatchSituations.push_back(
                Situation(object, name + ".match" + std::to_string(i), true));
        for (int i = 0; i < issues; ++i)
            part.potentialIssueSituations.push_back(
                Situation(object, name + ".issue" + std::to_string(i), false));
        part.partOfPlan = platform::Ref<platform::UIImage>(plan);
        platform::SceneObject& tap = engine_.scenes().CreateObject(name + "Button", root_->transform());
        tap.AddComponent<platform::UIButton>();
        part.button = platform::Ref<OrderedButtonBase>(tap.AddComponent<OrderedButton>());
        // Both lists grow together, so a part and its button share an index as long as nothing
        // else is added to either list. With false the part stays out of both, though its objects
        // still exist under the root.
        if (inIssueParts) {
            game_->issueParts.push_back(platform::Ref<IssuePart>(part));
            game_->buttons.push_back(part.button);
        }
        return part;
    }

    // The index counts from 0 within the chosen list and is not checked, so it has to be below the
    // number given to Part.
    Issue& IssueOf(IssuePart& part, bool matching, int index) {
        auto& list = matching ? part.potentialMatchSituations : part.potentialIssueSituations;
        return *list[static_cast<std::size_t>(index)]->GetComponent<Issue>();
    }

    void Activate() { root_->SetActive(true); }

  private:
    platform::Ref<platform::SceneObject> Situation(platform::SceneObject& part, const std::string& name,
                                                   bool matching) {
        platform::SceneObject& object = engine_.scenes().CreateObject(name, part.transform());
        object.SetActive(false);
        Issue& issue = object.AddComponent<Issue>();
        issue.spriteAsPlanPart = true;
        issue.issueType = matching ? IssueType::Plans : IssueType::Safety;
        if (matching) {
            issue.matchPlanPartSprite = Piece(name);
        } else {
            // Sprites and descriptions are paired by position: for P.issue0, the sprite
            // P.issue0.v1 goes with the text "P.issue0 variant 1".
            issue.notMatchPlanPartsSprite = {Piece(name + ".v0"), Piece(name + ".v1")};
            issue.notMatchDescriptions = {name + " variant 0", name + " variant 1"};
        }
        return platform::Ref<platform::SceneObject>(object);
    }

    platform::Engine& engine_;
    platform::SceneObject* root_;
    OrderedTapsMinigame* game_;
};

}  // namespace game_testing

/*
 * Gathers what the content checks share into one ValidationContext, runs the checks over it one
 * after another and returns the problems they added. The order matters: the main scene is fetched
 * first, the GameManager is looked up in it, the minigame list is built from that manager, and the
 * template list is built from the minigame list. When an early step fails, the later parts of the
 * context stay empty and the checks still run, so a check must test for a missing scene or manager
 * itself.
 */
#include "validation/ContentValidator.h"

#include "game/GameManager.h"
#include "platform/assets/Assets.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Template.h"
#include "validation/BindingCheck.h"
#include "validation/IssueGeneratorCheck.h"
#include "validation/IssueTypeCheck.h"
#include "validation/MinigameCheck.h"
#include "validation/PanelReferenceCheck.h"
#include "validation/PlanShowsSceneCheck.h"
#include "validation/SceneListCheck.h"
#include "validation/ScorePanelCheck.h"
#include "validation/SituationCheck.h"
#include "validation/StringKeyCheck.h"
#include "validation/ValidationContext.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kMinigameFolder = "ScenePrefabs";
// The leading slash makes the last path segment match as a whole: a path ending in "/scene" is
// taken, one ending in "/bonusscene" is not.
constexpr std::string_view kMinigameName = "/scene";

// Joins the templates the scene list asks for with those found in the folder, so templates no list
// entry names are checked too. The listed ones come first, and the list must already be in the
// context.
std::vector<const ContentDocument*> MinigameTemplates(ValidationContext& context) {
    std::vector<const ContentDocument*> templates;
    const auto add = [&templates](const ContentDocument* document) {
        // Several list entries can lead to one document, and the folder search meets listed ones
        // again. Comparing addresses keeps the first and drops the rest, so its problems are
        // reported once; null stands for a missing template.
        if (document && std::find(templates.begin(), templates.end(), document) == templates.end())
            templates.push_back(document);
    };
    if (context.minigames) {
        for (const MinigameList::Minigame& minigame : context.minigames->minigames())
            add(minigame.document);
    }
    for (const std::string& path : context.engine.assets().List<platform::Template>(kMinigameFolder)) {
        if (path.ends_with(kMinigameName))
            add(context.library.Get(path, Location{path + ".json", {}, {}, {}}));
    }
    return templates;
}

}  // namespace

ContentValidator::ContentValidator(platform::Engine& engine, std::string mainScene)
    : engine_(engine), mainScene_(std::move(mainScene)) {}

ProblemList ContentValidator::Validate() const {
    std::vector<std::string> summary;
    return Validate(summary);
}

ProblemList ContentValidator::Validate(std::vector<std::string>& summary) const {
    ProblemList problems;
    ContentLibrary library(engine_, problems);
    // The context refers to `problems` and `library`, so both must be declared before it and
    // outlive it.
    ValidationContext context{engine_, problems, library, nullptr, nullptr, std::nullopt, {}, {}};
    context.mainScene = library.Get(mainScene_, Location{mainScene_ + ".json", {}, {}, {}});
    if (context.mainScene) {
        const std::vector<GameManager*> managers = context.mainScene->Find<GameManager>();
        if (managers.empty()) {
            problems.Add(context.mainScene->AtDocument(), "holds no GameManager");
        } else {
            context.gameManager = managers.front();
            // A later controller destroys its own object on creation, and whatever hangs below it.
            for (std::size_t i = 1; i < managers.size(); ++i)
                problems.Add(context.mainScene->At(*managers[i], {}),
                             "a second GameManager destroys its own object");
            // Without a GameManager this optional stays empty, so a check must test `gameManager`
            // before it reads `minigames`.
            context.minigames.emplace(*context.gameManager, context.ManagerAt({}), library);
        }
    }
    context.minigameTemplates = MinigameTemplates(context);

    const std::unique_ptr<ContentCheck> checks[] = {
        std::make_unique<SceneListCheck>(),      std::make_unique<IssueTypeCheck>(),
        std::make_unique<PanelReferenceCheck>(), std::make_unique<BindingCheck>(),
        std::make_unique<ScorePanelCheck>(),     std::make_unique<IssueGeneratorCheck>(),
        std::make_unique<MinigameCheck>(),       std::make_unique<SituationCheck>(),
        std::make_unique<StringKeyCheck>(),      std::make_unique<PlanShowsSceneCheck>(),
    };
    for (const auto& check : checks)
        check->Run(context);
    // Replaces whatever the caller's vector held.
    summary = std::move(context.summary);
    return problems;
}

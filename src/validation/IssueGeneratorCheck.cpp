/*
 * Compares the issue generator's table with what the scene list plays and with the issue parts the
 * minigame templates hold. It first indexes both by kind of scene, then takes each kind played and
 * looks at its counts phase by phase. The number of issue parts to choose from in a phase is
 * worked out from the count and the template, and is then set against the number of minigames that
 * phase plays.
 */
#include "validation/IssueGeneratorCheck.h"

#include "game/GameManager.h"
#include "game/IssueGenerator.h"
#include "game/OrderedTapsMinigame.h"
#include "platform/scene/SceneObject.h"
#include "validation/ValidationContext.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// The issue parts of a minigame's template, or none when it has no minigame on its root.
std::optional<int> IssuePartCount(const MinigameList::Minigame& minigame) {
    // A missing template gives no count rather than 0, so the caller skips it instead of reporting
    // that it has too few parts.
    if (!minigame.document || !minigame.document->root()) return std::nullopt;
    const auto* game = minigame.document->root()->GetComponent<OrderedTapsMinigame>();
    if (!game) return std::nullopt;
    return static_cast<int>(game->issueParts.size());
}

}  // namespace

void IssueGeneratorCheck::Run(ValidationContext& context) const {
    // Returns without a report when either is missing. Past this line the main scene and the
    // minigame list are there too, since the manager was found in that scene and the list is built
    // along with it.
    if (!context.gameManager || !context.gameManager->issueGenerator) return;
    const IssueGenerator& generator = *context.gameManager->issueGenerator;
    const ContentDocument& scene = *context.mainScene;
    const GameManager& manager = *context.gameManager;

    std::map<SceneType, std::size_t> entryOf;  // the first entry of a kind wins
    // try_emplace leaves an existing key alone, so a repeated kind keeps the index of its first
    // entry.
    for (std::size_t i = 0; i < generator.allScenesIssueInfo.size(); ++i)
        entryOf.try_emplace(generator.allScenesIssueInfo[i].scene, i);

    // A kind may be listed more than once, and each listing adds to the minigames played in a
    // phase. Counting by kind also means a kind's problems are reported once.
    std::map<SceneType, int> entriesOfKind;
    for (const GameManager::PhaseSceneList& listed : manager.sceneTemplates)
        ++entriesOfKind[listed.scene];

    for (const auto& [kind, entries] : entriesOfKind) {
        const auto found = entryOf.find(kind);
        if (found == entryOf.end()) {
            context.problems.Add(scene.At(generator, "allScenesIssueInfo"),
                                 "has no entry for " + platform::EnumName(kind) +
                                     ", which the scene list plays (\"Issue index generation failed.\")");
            // There are no counts to look at, so the phase checks below would have nothing to work
            // on.
            continue;
        }
        const std::string field = "allScenesIssueInfo[" + std::to_string(found->second) + "].numOfIssueParts";
        const std::vector<int>& counts = generator.allScenesIssueInfo[found->second].numOfIssueParts;
        if (static_cast<int>(counts.size()) < manager.phases)
            context.problems.Add(scene.At(generator, field), "has " + std::to_string(counts.size()) +
                                                                 " entries, fewer than the " +
                                                                 std::to_string(manager.phases) + " phases");
        // A kind plays `loops` times per entry of the list in every phase, each time with an issue part
        // not yet used in that phase while there is one.
        const int perPhase = std::max(manager.loops, 0) * entries;
        // Phases beyond the end of the counts were reported above as one problem; the second bound
        // keeps the index inside the vector. A count beyond the last phase is not looked at.
        for (int phase = 0; phase < manager.phases && phase < static_cast<int>(counts.size()); ++phase) {
            const Location at = scene.At(generator, field + "[" + std::to_string(phase) + "]");
            const int count = counts[static_cast<std::size_t>(phase)];
            // 0 and -2 are reported here, while -1 goes on to be learned from a template.
            if (count != -1 && count < 1) {
                context.problems.Add(
                    at, "is " + std::to_string(count) + "; it must be -1 or a count of at least 1");
                continue;
            }
            // Stays empty when no template of this kind and phase could be read, and the
            // comparison after the loop is then skipped.
            std::optional<int> available;
            for (const MinigameList::Minigame& minigame : context.minigames->minigames()) {
                if (minigame.scene != kind || minigame.phase != phase) continue;
                const std::optional<int> parts = IssuePartCount(minigame);
                if (!parts) continue;
                // Tested against each template of the phase, not only the first. A count of -1
                // can't exceed a size, so it passes.
                if (count > *parts)
                    context.problems.Add(at, "is " + std::to_string(count) + ", more than the " +
                                                 std::to_string(*parts) + " issue parts of " +
                                                 minigame.resourcePath);
                // A count of -1 is learned from the first template of the phase.
                if (!available) available = count == -1 ? *parts : std::min(count, *parts);
            }
            // With 2 loops and a kind listed twice, `perPhase` is 4. A count of 5 with a first
            // template of 3 parts leaves 3 available, which is reported; 4 parts would do.
            if (available && *available < perPhase)
                context.problems.Add(
                    at, std::to_string(perPhase) + " minigames of " + platform::EnumName(kind) +
                            " in phase " + std::to_string(phase + 1) + " but " + std::to_string(*available) +
                            " issue parts to choose from: the later ones repeat an issue");
        }
    }
}

/*
 * Goes through the controller's issue-type table once, testing the first entry of each type and
 * noting the types met, then walks the enum to report those that were not met.
 */
#include "validation/IssueTypeCheck.h"

#include "game/GameManager.h"
#include "validation/ValidationContext.h"

#include <set>

void IssueTypeCheck::Run(ValidationContext& context) const {
    if (!context.gameManager) return;
    const std::vector<GameManager::IssueTypeImage>& table = context.gameManager->IssueTypes;
    std::set<IssueType> covered;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const GameManager::IssueTypeImage& entry = table[i];
        const std::string field = "IssueTypes[" + std::to_string(i) + "]";
        // The first entry of a type wins; a later one is never read.
        if (!covered.insert(entry.issueType).second) {
            // The repeat is the only problem reported for this entry; its sprite and text don't
            // matter, as it is not used.
            context.problems.Add(
                context.ManagerAt(field + ".issueType"),
                platform::EnumName(entry.issueType) + " is listed again; only the first entry is used");
            continue;
        }
        if (!entry.typeSprite) context.problems.Add(context.ManagerAt(field + ".typeSprite"), "is not set");
        if (entry.hintString.empty())
            context.problems.Add(context.ManagerAt(field + ".hintString"), "is empty");
    }
    // Relies on the IssueType values running from 0 up to COUNT without gaps. A type whose entry
    // lacks a sprite or text still counts as covered.
    for (int type = 0; type < static_cast<int>(IssueType::COUNT); ++type) {
        if (!covered.contains(static_cast<IssueType>(type)))
            context.problems.Add(
                context.ManagerAt("IssueTypes"),
                "has no entry for the issue type " + platform::EnumName(static_cast<IssueType>(type)));
    }
}

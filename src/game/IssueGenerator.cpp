/*
 * Draws issue part indices without repeats by keeping, per kind of scene and phase, a list of
 * those already used. OnCreate builds the lookup from scene to list entry, GenerateIssuePartIndex
 * draws and records, and Reset drops the records so that a new run starts fresh.
 */
#include "game/IssueGenerator.h"

#include "platform/runtime/Engine.h"

#include <algorithm>
#include <string>

using namespace platform;

void IssueGenerator::SceneIssueInfo::Describe(StructBuilder<SceneIssueInfo>& type) {
    type.Field("scene", &SceneIssueInfo::scene).Field("numOfIssueParts", &SceneIssueInfo::numOfIssueParts);
}

void IssueGenerator::OnCreate() {
    sceneIssueInfoDict.clear();
    // If two entries name the same scene, try_emplace keeps the first and the later one is never
    // looked up.
    for (std::size_t i = 0; i < allScenesIssueInfo.size(); ++i)
        sceneIssueInfoDict.try_emplace(allScenesIssueInfo[i].scene, i);
}

void IssueGenerator::Reset() {
    for (SceneIssueInfo& info : allScenesIssueInfo)
        info.issueHappened.reset();
}

int IssueGenerator::GenerateIssuePartIndex(SceneType scene, int phase, int numIssues) {
    Log& log = engine().log();
    const auto found = sceneIssueInfoDict.find(scene);
    if (found == sceneIssueInfoDict.end() || found->second >= allScenesIssueInfo.size() || phase < 0) {
        log.Error(kNoEntry);
        return -1;
    }
    SceneIssueInfo& info = allScenesIssueInfo[found->second];
    // Phases are played in order from 0, so each list grows by at most one element per call; a phase
    // further out is filled up to it the same way.
    while (static_cast<int>(info.numOfIssueParts.size()) <= phase)
        info.numOfIssueParts.push_back(0);
    // A reference, so a learned count is stored in the entry: -1 with numIssues 3 becomes 3 and
    // stays 3 for later calls, whatever they pass.
    int& count = info.numOfIssueParts[static_cast<std::size_t>(phase)];
    if (count == -1) count = numIssues;
    if (!info.issueHappened) {
        log.Message("Initialize issueHappened list.");
        info.issueHappened.emplace();
    }
    // The cast to int matters: an empty list gives -1 rather than a wrapped unsigned value, so
    // phase 0 appends one list.
    while (static_cast<int>(info.issueHappened->size()) - 1 < phase)
        info.issueHappened->emplace_back();
    std::vector<int>& used = (*info.issueHappened)[static_cast<std::size_t>(phase)];
    Random& random = engine().random();
    // Once all indices are used, repeats are allowed but not recorded, so the used list never
    // outgrows the count.
    if (count <= static_cast<int>(used.size())) {
        log.Error(kAllUsed);
        return random.Range(0, count);
    }
    int index = random.Range(0, count);
    log.Message("issue number" + std::to_string(index));
    // Ends because fewer than count indices are used at this point: with count 3 and 0 and 2 used,
    // it redraws until it gets 1.
    while (std::find(used.begin(), used.end(), index) != used.end()) {
        log.Message("duplicate issue number");
        index = random.Range(0, count);
    }
    used.push_back(index);
    return index;
}

void IssueGenerator::Describe(TypeBuilder<IssueGenerator>& type) {
    type.Field("allScenesIssueInfo", &IssueGenerator::allScenesIssueInfo)
        .Method("Reset", &IssueGenerator::Reset);
}

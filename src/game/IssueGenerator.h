#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"
#include "terms/GameEnums.h"

#include <map>
#include <optional>
#include <vector>

// Chooses which issue part of each minigame shows the issue: at random, but without repeats within one
// kind of scene and one phase of a run until every issue part has had its turn.
//
// Scene data: `allScenesIssueInfo`, one entry per kind of scene the scene list uses, each with a
// `numOfIssueParts` count per phase (-1: learned from the first template of that phase).
class IssueGenerator final : public platform::Component {
  public:
    static constexpr const char* kNoEntry = "Issue index generation failed.";
    static constexpr const char* kAllUsed = "Number of loops run is gonna exceed the number of issue parts!";

    // One kind of scene.
    class SceneIssueInfo {
      public:
        SceneType scene = SceneType::TRAFFIC_CONTROL;
        std::vector<int> numOfIssueParts;
        // The issue-part indices chosen per phase in this run; absent until first use.
        std::optional<std::vector<std::vector<int>>> issueHappened;

        static void Describe(platform::StructBuilder<SceneIssueInfo>& type);
    };

    std::vector<SceneIssueInfo> allScenesIssueInfo;

    void OnCreate() override;

    // Forgets the indices used in this run; the counts, learned ones included, remain.
    void Reset();
    // The index of the issue part that shows the issue, or -1 when no entry exists for `scene`.
    int GenerateIssuePartIndex(SceneType scene, int phase, int numIssues);

    static void Describe(platform::TypeBuilder<IssueGenerator>& type);

  private:
    // Positions in `allScenesIssueInfo`, so that the map and the list name the same entries.
    std::map<SceneType, std::size_t> sceneIssueInfoDict;
};

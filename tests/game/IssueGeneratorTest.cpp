/*
 * Checks how issue part indices are handed out for a kind of scene and a phase, with the random
 * draws scripted so that the results are known. Each test builds a generator from a list of
 * entries, asks it for indices and reads back the returned values, the log or the entries' stored
 * counts. Draws have to be queued before the call that consumes them.
 */
#include "game/GameFixture.h"
#include "game/IssueGenerator.h"

using namespace platform;
using game_testing::GameFixture;

namespace {

class IssueGenerators : public GameFixture {
  protected:
    // A generator with one entry per given scene, each with the given counts per phase.
    IssueGenerator& Make(std::vector<std::pair<SceneType, std::vector<int>>> entries) {
        SceneObject& object = Dormant("Generator");
        auto& generator = object.AddComponent<IssueGenerator>();
        // No value in the last field means that no index has been used yet; Reset brings an entry
        // back to that state.
        for (auto& [scene, counts] : entries)
            generator.allScenesIssueInfo.push_back({scene, counts, std::nullopt});
        object.SetActive(true);
        return generator;
    }
};

TEST_F(IssueGenerators, EveryPartTakesItsTurnBeforeAnyRepeatsWithinAPhase) {
    IssueGenerator& generator = Make({{SceneType::TRENCH, {3}}});
    auto& draws = test.ScriptRandom();
    draws.QueueRanges({2, 2, 0, 0, 1, 1});
    EXPECT_EQ(generator.GenerateIssuePartIndex(SceneType::TRENCH, 0, 3), 2);
    EXPECT_EQ(generator.GenerateIssuePartIndex(SceneType::TRENCH, 0, 3), 0);
    EXPECT_EQ(generator.GenerateIssuePartIndex(SceneType::TRENCH, 0, 3), 1);
    // The log holds the first draw of each call, 2, 2 and 0, while the calls return 2, 0 and 1: a
    // repeat is noted, and the draw that replaces it gets no number line of its own.
    EXPECT_EQ(LinesWith("issue number"),
              (std::vector<std::string>{"issue number2", "issue number2", "duplicate issue number",
                                        "issue number0", "duplicate issue number"}));
    // A fourth call in the same phase: every part has had its turn.
    draws.QueueRanges({1});
    EXPECT_EQ(generator.GenerateIssuePartIndex(SceneType::TRENCH, 0, 3), 1);
    EXPECT_TRUE(test.log().Contains(LogLevel::Error, IssueGenerator::kAllUsed));
    EXPECT_TRUE(draws.faults().empty());
}

TEST_F(IssueGenerators, ACountOfMinusOneIsLearnedFromTheTemplateAndKept) {
    IssueGenerator& generator = Make({{SceneType::CONCRETE_FORM, {-1, -1}}});
    auto& draws = test.ScriptRandom();
    draws.QueueRanges({4});
    EXPECT_EQ(generator.GenerateIssuePartIndex(SceneType::CONCRETE_FORM, 0, 5), 4);
    // The entry says -1, so the upper bound comes from the third argument, 5. It is stored for
    // phase 0 alone; phase 1 keeps its -1.
    EXPECT_EQ(draws.requests().back().maxExclusive, 5);
    EXPECT_EQ(generator.allScenesIssueInfo[0].numOfIssueParts, (std::vector<int>{5, -1}));
    EXPECT_TRUE(test.log().Contains("Initialize issueHappened list."));

    // After a reset the used indices are forgotten; the learned count stays.
    generator.Reset();
    EXPECT_FALSE(generator.allScenesIssueInfo[0].issueHappened);
    draws.QueueRanges({4});
    // The argument is now 2, yet index 4 comes back, because the learned count of 5 takes priority
    // over it.
    EXPECT_EQ(generator.GenerateIssuePartIndex(SceneType::CONCRETE_FORM, 0, 2), 4);
    EXPECT_EQ(generator.allScenesIssueInfo[0].numOfIssueParts[0], 5);
}

TEST_F(IssueGenerators, APhaseBeyondTheCountsDrawsFromNothingAndSaysSo) {
    IssueGenerator& generator = Make({{SceneType::TRAFFIC_CONTROL, {4}}});
    test.ScriptRandom();
    // Phase 1 lies past the single count {4}. The list grows to {4, 0} and the 6 passed in is not
    // used, so there is nothing to draw from and the result is 0.
    EXPECT_EQ(generator.GenerateIssuePartIndex(SceneType::TRAFFIC_CONTROL, 1, 6), 0);
    EXPECT_EQ(generator.GenerateIssuePartIndex(SceneType::TRAFFIC_CONTROL, 1, 6), 0);
    EXPECT_EQ(generator.allScenesIssueInfo[0].numOfIssueParts, (std::vector<int>{4, 0}));
    EXPECT_EQ(test.log().Count(IssueGenerator::kAllUsed), 2u);
}

TEST_F(IssueGenerators, EachKindOfSceneAndPhaseKeepsItsOwnHistory) {
    IssueGenerator& generator = Make(
        {{SceneType::TRENCH, {2, 2}}, {SceneType::TRAFFIC_CONTROL, {2, 2}}, {SceneType::TRENCH, {9, 9}}});
    auto& draws = test.ScriptRandom();
    // Drawing 1 three times would log a duplicate if kinds of scene or phases shared a history.
    draws.QueueRanges({1, 1, 1});
    EXPECT_EQ(generator.GenerateIssuePartIndex(SceneType::TRENCH, 0, 2), 1);
    EXPECT_EQ(generator.GenerateIssuePartIndex(SceneType::TRAFFIC_CONTROL, 0, 2), 1);
    EXPECT_EQ(generator.GenerateIssuePartIndex(SceneType::TRENCH, 1, 2), 1);
    // The first entry of a kind of scene wins: the count is 2, not 9.
    EXPECT_EQ(draws.requests().front().maxExclusive, 2);
    EXPECT_EQ(test.log().Count("duplicate issue number"), 0u);
}

TEST_F(IssueGenerators, AKindOfSceneWithoutAnEntryFails) {
    IssueGenerator& generator = Make({{SceneType::TRENCH, {3}}});
    EXPECT_EQ(generator.GenerateIssuePartIndex(SceneType::CONCRETE_FORM, 0, 3), -1);
    EXPECT_TRUE(test.log().Contains(LogLevel::Error, IssueGenerator::kNoEntry));
}

}  // namespace

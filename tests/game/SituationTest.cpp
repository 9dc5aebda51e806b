/*
 * Sets up minigames with scripted random draws and checks which situation each issue part shows,
 * what its plan image displays and how the issue's button behaves. Most tests build their parts,
 * activate them, queue the draws and then call InitAllIssueParts with the list index of the part
 * that becomes the issue; the rest are set up as matching parts. The queue is consumed in the
 * order setup asks for numbers, so a change in that order changes the outcomes here. Parts that
 * share a plan image constrain each other, and the one set up last decides what the image shows.
 * One test skips the minigame and calls SetupIssue directly to see the errors for missing pieces.
 */
#include "game/GameFixture.h"
#include "game/MinigameBuilder.h"

using namespace platform;
using game_testing::GameFixture;
using game_testing::MinigameBuilder;

namespace {

class Situations : public GameFixture {
  protected:
    // The engine belongs to the base fixture, which is constructed before this class's members, so
    // the builder can be given it here.
    Situations() : build(test.engine()) {}

    // An image without a sprite gives "nothing", so a test can tell that setup left the plan alone
    // without following a null sprite.
    std::string PlanShows(const UIImage& plan) { return plan.sprite ? plan.sprite->path() : "nothing"; }

    MinigameBuilder build;
};

TEST_F(Situations, MatchingPartsThatShareAPlanImageShowTheSameSituation) {
    UIImage& plan = build.PlanImage("Plan");
    IssuePart& a = build.Part("A", 2, 2, &plan);
    IssuePart& b = build.Part("B", 2, 2, &plan);
    build.Part("C", 2, 2);
    build.Activate();
    test.ScriptRandom().QueueRanges(
        {1, 0, 0, 1});  // A matches 1, B draws 0 (replaced), C issue 0, its variant 1
    // Index 2 makes C the issue. A and B both match and share the plan, so B's own draw of 0 gives
    // way to A's 1.
    build.game().InitAllIssueParts(2);
    EXPECT_TRUE(a.potentialMatchSituations[1]->activeSelf());
    EXPECT_TRUE(b.potentialMatchSituations[1]->activeSelf());
    EXPECT_FALSE(b.potentialMatchSituations[0]->activeSelf());
    // Both parts write to the same image. B is set up after A, so its piece is the one that
    // remains.
    EXPECT_EQ(PlanShows(plan), "B.match1");
    EXPECT_TRUE(a.button->failOnPress);
    EXPECT_FALSE(a.button->sceneObject().activeSelf());
    // For a matching part, GetIssue returns the Issue of the matching situation on show, here the
    // one at index 1.
    EXPECT_EQ(a.GetIssue(), &build.IssueOf(a, true, 1));
}

// Two matching parts on one plan must agree, but a matching part beside the issue must differ from
// it, or both would point at the same index. The number is drawn again until it differs.
TEST_F(Situations, APartSharingTheIssuesPlanImageNeverShowsTheIssuesIndex) {
    UIImage& plan = build.PlanImage("Plan");
    IssuePart& issue = build.Part("Issue", 2, 2, &plan);
    IssuePart& other = build.Part("Other", 2, 2, &plan);
    build.Activate();
    // The issue takes situation 1 (variant 0); the other part draws 1, 1, then 0.
    test.ScriptRandom().QueueRanges({1, 0, 1, 1, 0});
    // The issue is first in the list, so its situation and variant use up the first two numbers.
    // The other part then rejects 1 twice and accepts 0.
    build.game().InitAllIssueParts(0);
    EXPECT_TRUE(issue.potentialIssueSituations[1]->activeSelf());
    EXPECT_TRUE(other.potentialMatchSituations[0]->activeSelf());
    EXPECT_FALSE(other.potentialMatchSituations[1]->activeSelf());
    EXPECT_FALSE(issue.button->failOnPress);
    EXPECT_EQ(build.game().currentIssueType, IssueType::Safety);
}

// Here the matching part comes first and fixes index 1, so the issue has to move away. Three issue
// situations leave it 0 or 2 to choose from, and the variant is drawn only once the situation is
// settled.
TEST_F(Situations, AnIssuePartAfterAMatchingPartDrawsAgainWhenItHitsThatIndex) {
    UIImage& plan = build.PlanImage("Plan");
    build.Part("Match", 2, 2, &plan);
    IssuePart& issue = build.Part("Issue", 2, 3, &plan);
    build.Activate();
    // The matching part takes 1; the issue draws 1, 1, 2, then its variant 0.
    test.ScriptRandom().QueueRanges({1, 1, 1, 2, 0});
    build.game().InitAllIssueParts(1);
    EXPECT_TRUE(issue.potentialIssueSituations[2]->activeSelf());
    // The issue is set up last, so the image ends with the piece for situation 2, variant 0.
    EXPECT_EQ(PlanShows(plan), "Issue.issue2.v0");
}

// With a single situation there is no other index to move to: the later part keeps the index it has and
// says so, instead of drawing for ever.
class SingleSituations : public Situations, public ::testing::WithParamInterface<int> {};

TEST_P(SingleSituations, NoOtherIndexIsReportedInsteadOfDrawingForEver) {
    const int issueIndex = GetParam();
    UIImage& plan = build.PlanImage("Plan");
    build.Part("First", 1, 1, &plan);
    IssuePart& second = build.Part("Second", 1, 1, &plan);
    build.Activate();
    // Three zeros serve both parameters: one situation for each part and one variant for the
    // issue, whichever part that is.
    test.ScriptRandom().QueueRanges({0, 0, 0});
    build.game().InitAllIssueParts(issueIndex);
    // The message names the kind of situation Second was looking for. With parameter 0 First is
    // the issue and Second matches; with 1 Second is the issue itself.
    const char* kind = issueIndex == 0 ? "matching" : "not-matching";
    EXPECT_TRUE(test.log().Contains(LogLevel::Error, "The issue part Second has no other " +
                                                         std::string(kind) + " situation to show than 0"));
    // The parameter decides which of the two lists Second shows from, so either one at index 0
    // will do.
    EXPECT_TRUE(second.potentialMatchSituations[0]->activeSelf() ||
                second.potentialIssueSituations[0]->activeSelf());
}

// The values are indices into the part list: 0 makes First the issue, 1 makes Second the issue.
INSTANTIATE_TEST_SUITE_P(IssueFirstOrSecond, SingleSituations, ::testing::Values(0, 1));

// An issue marked outOfPlan has nothing to draw on the plan, so the image stays empty and the
// description comes from the first entry of the list.
TEST_F(Situations, AnOutOfPlanIssueLeavesThePlanAndReadsTheFirstDescription) {
    UIImage& plan = build.PlanImage("Plan");
    IssuePart& part = build.Part("Part", 2, 1, &plan);
    Issue& issue = build.IssueOf(part, false, 0);
    issue.outOfPlan = true;
    issue.notMatchDescriptions = {"out of plan"};
    build.Activate();
    // One number is queued, for the situation. None is set aside for a variant.
    test.ScriptRandom().QueueRanges({0});
    build.game().InitAllIssueParts(0);
    EXPECT_EQ(PlanShows(plan), "nothing");
    EXPECT_EQ(issue.GetDescription(), "out of plan");
}

TEST_F(Situations, ASpecialIssuePartDrawsAVariantButLeavesItsPlanPiece) {
    UIImage& plan = build.PlanImage("Plan");
    IssuePart& part = build.Part("Part", 2, 1, &plan);
    part.specialIssuePart = true;
    build.Activate();
    // Situation 0, then variant 1. The variant still selects the description although the plan
    // image is not written.
    test.ScriptRandom().QueueRanges({0, 1});
    build.game().InitAllIssueParts(0);
    EXPECT_EQ(PlanShows(plan), "nothing");
    EXPECT_EQ(build.IssueOf(part, false, 0).GetDescription(), "Part.issue0 variant 1");
    EXPECT_TRUE(test.log().Contains("1 2"));
}

// Every missing piece of a situation is reported by name and skipped; setup goes on.
TEST_F(Situations, MissingPlanPiecesAreReportedAndSkipped) {
    // Apart from the name and the expected text, the fields are inputs that steer SetupIssue
    // towards one particular missing piece.
    struct Case {
        const char* name;
        bool matchPlan;
        bool spriteAsPlanPart;
        bool isIssueAnyway;
        bool withPlanImage;
        const char* error;
    };
    const Case cases[] = {
        {"matching sprite missing", true, true, false, true, "match plan part sprite is not set properly."},
        {"matching sprite missing, issue anyway", true, true, true, true,
         "math situations on IssuePart is not set properly."},
        {"matching object missing", true, false, false, true,
         "matchPlanPart gameobject should NOT be null on this issue. Situation"},
        {"not-matching sprites missing", false, true, false, true,
         "notMatch plan sprites should NOT be null on this issue."},
        {"not-matching objects missing", false, false, false, true,
         "notMatch plan gameobjects should NOT be null on this issue. Situation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected errors are compared as a complete list, so messages from the previous case
        // must go first.
        test.log().Clear();
        SceneObject& object = test->scenes().CreateObject("Situation");
        // A fresh Issue has no plan pieces assigned. The flags alone decide which absence is
        // reported.
        Issue& issue = object.AddComponent<Issue>();
        issue.spriteAsPlanPart = c.spriteAsPlanPart;
        issue.isIssueAnyway = c.isIssueAnyway;
        UIImage& plan = test->scenes().CreateObject("Plan").AddComponent<UIImage>();
        // When the piece is missing, the result is null and exactly one error is logged.
        EXPECT_EQ(issue.SetupIssue(c.matchPlan, &plan, false), nullptr);
        EXPECT_EQ(test.log().Texts(LogLevel::Error), std::vector<std::string>{c.error});
    }
    // The reverse situation: the sprite is there, but no plan image is passed to put it on.
    SceneObject& object = test->scenes().CreateObject("Situation");
    Issue& issue = object.AddComponent<Issue>();
    issue.spriteAsPlanPart = true;
    issue.matchPlanPartSprite = MinigameBuilder::Piece("piece");
    test.log().Clear();
    issue.SetupIssue(true, nullptr, false);
    EXPECT_TRUE(test.log().Contains(LogLevel::Error,
                                    "plan part on the issuePart should NOT be null in this case.Situation"));
}

TEST_F(Situations, TheIssuesButtonRecordsTheKindAndFeedbackBeforeTheTapCounts) {
    IssuePart& issue = build.Part("Issue", 2, 2);
    build.Part("Other", 2, 2);
    build.game().delayToStartTimer = 0.f;
    build.Activate();
    // The issue takes situation 0 and variant 1, and Other takes matching situation 0. Variant 1
    // is what the feedback text must name after the press.
    test.ScriptRandom().QueueRanges({0, 1, 0});
    build.game().InitAllIssueParts(0);
    // A different type is put in place first, so finding Safety afterwards proves that the press
    // wrote it.
    build.game().currentIssueType = IssueType::TCD;
    build.game().dontAllowInteraction = false;
    // Setup has logged lines of its own; clearing them leaves only what the press causes.
    test.log().Clear();
    issue.button->GetComponent<UIButton>()->Press();
    EXPECT_EQ(build.game().currentIssueType, IssueType::Safety);
    EXPECT_EQ(build.game().currentIssueFB, "Issue.issue0 variant 1");
    const auto lines = test.log().Texts();
    const auto settype = std::find(lines.begin(), lines.end(), "settype");
    const auto won = std::find(lines.begin(), lines.end(), "Won game with: COMPLETED");
    // Both lines must exist before their positions are compared. If the win line were missing, its
    // iterator would be the end of the list and the order check would pass for nothing.
    ASSERT_NE(settype, lines.end());
    ASSERT_NE(won, lines.end());
    EXPECT_LT(settype, won);
}

TEST_F(Situations, ALinkedPartJoinsTheMinigameAsAMatchingPart) {
    // The last argument keeps this part out of the minigame's list, so Flagger is index 0 and
    // Other is index 1. It has no issue situations and can only match.
    IssuePart& linked = build.Part("PilotCar", 2, 0, nullptr, false);
    IssuePart& flagger = build.Part("Flagger", 2, 2);
    build.Part("Other", 2, 2);
    // The flagger's first matching situation is named after the linked part.
    flagger.potentialMatchSituations[0]->SetName("PilotCar");
    LinkedIssue& link = flagger.sceneObject().AddComponent<LinkedIssue>();
    link.linkedParts = {Ref<IssuePart>(linked)};
    link.game = Ref<OrderedTapsMinigame>(build.game());
    build.Activate();
    // Flagger draws matching situation 0, whose name equals the linked part's and so brings that
    // part in. Other uses the next two numbers for its issue and variant, and the linked part
    // draws 1.
    test.ScriptRandom().QueueRanges({0, 0, 0, 1});
    build.game().InitAllIssueParts(1);
    ASSERT_EQ(build.game().issueParts.size(), 3u);
    // The linked part is appended, which leaves the indices of the existing parts unchanged.
    EXPECT_EQ(build.game().issueParts.back().get(), &linked);
    EXPECT_TRUE(linked.button->failOnPress);
    EXPECT_TRUE(linked.potentialMatchSituations[1]->activeSelf());
}

}  // namespace

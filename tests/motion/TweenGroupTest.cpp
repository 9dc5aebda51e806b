/*
 * Tests how tweeners are played in groups and in sequences, on an engine that advances 0.1 s a
 * frame. The TweenGroups fixture adds its tweeners disabled, so each test decides what starts
 * them, and finish callbacks reach a Note component that appends text to a journal. The journal
 * then shows which callbacks ran, in what order and how often. TweenSequences builds a chain of
 * three tweeners on the same fixture, and TweenGroupDirections repeats one test for several play
 * directions. The remaining tests close a panel and fill the components from scene data.
 */
#include "motion/MotionTypes.h"
#include "motion/ScrollBack.h"
#include "motion/TweenExtensions.h"
#include "motion/TweenGroup.h"
#include "motion/TweenGroupComponent.h"
#include "motion/TweenSequence.h"
#include "motion/TweenUtil.h"
#include "platform/assets/Assets.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/toolkit/ToolkitTypes.h"
#include "platform/toolkit/TweenScale.h"
#include "support/Journal.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::Journal;
using testing_support::TestEngine;

namespace {

class Note : public Component {
  public:
    // Null until the fixture points it at its own journal. Write goes through it unchecked, so it
    // must be set before a callback runs.
    Journal* journal = nullptr;
    void Write(std::string line) { journal->push_back(std::move(line)); }
    // Callbacks name their method as text, so this string must match the one used in Line.
    static void Describe(TypeBuilder<Note>& type) { type.Method("Write", &Note::Write); }
};

class TweenGroups : public ::testing::Test {
  protected:
    TweenGroups() : test(0.1) {
        RegisterToolkitTypes(test->types());
        RegisterMotionTypes(test->types());
        test->types().Register<Note>("Note");
        note = &test->scenes().CreateObject("Notes").AddComponent<Note>();
        note->journal = &journal;
    }

    // Disabled at once so that nothing moves until the code under test starts it. The start scale
    // is left alone, so halfway to 2 is 1.5.
    TweenScale& AddTween(SceneObject& object, float duration, int group) {
        auto& tween = object.AddComponent<TweenScale>();
        tween.SetEnabled(false);
        tween.duration = duration;
        tween.tweenGroup = group;
        tween.to = {2.f, 2.f, 2.f};
        return tween;
    }
    Callback Line(std::string text) { return Callback::To(*note, "Write", {Argument(std::move(text))}); }
    // Counts the components that Play adds to clear its callbacks. It looks through the whole
    // scene, so a test need not know which object carries them.
    std::size_t Removers() {
        std::size_t count = 0;
        test->scenes().ForEachObject(
            [&](SceneObject& o) { count += o.GetComponents<TweenGroup::EventRemover>().size(); }, true);
        return count;
    }

    TestEngine test;
    Journal journal;
    // Belongs to the "Notes" scene object; the fixture only borrows it.
    Note* note;
};

TEST_F(TweenGroups, CallbacksGoOnceOnTheLongestTweenerOfTheGroup) {
    SceneObject& a = test->scenes().CreateObject("A");
    SceneObject& b = test->scenes().CreateObject("B");
    TweenScale& half = AddTween(a, 0.5f, 1);
    TweenScale& one = AddTween(a, 1.0f, 1);
    AddTween(b, 2.0f, 2);
    TweenGroup group;
    // The empty reference in the middle must be skipped without ending the search, and b must drop
    // out because its tweener is in group 2.
    group.targets = {Ref<SceneObject>(a), Ref<SceneObject>(), Ref<SceneObject>(b)};
    group.group = 1;

    EXPECT_EQ(group.Tweens(), (std::vector<UITweener*>{&half, &one}));
    EXPECT_EQ(TweenGroup::Tweens(b, 1), std::vector<UITweener*>{});
    EXPECT_FLOAT_EQ(group.LongestTween(), 1.0f);

    SceneObject& holder = test->scenes().CreateObject("Holder");
    std::vector<Callback> events{Line("done")};
    group.Play(holder, events);
    // Play takes the list by reference and appends a RemoveEvents call, so the caller's one event
    // becomes two.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].method, "RemoveEvents");
    // The whole list goes on the 1 s tweener alone. On both tweeners, "done" would be heard twice,
    // the first time too early.
    EXPECT_EQ(one.onFinished, events);
    EXPECT_TRUE(half.onFinished.empty());
    EXPECT_TRUE(half.enabled() && one.enabled());

    // At 0.8 s the 0.5 s tweener is through but the 1 s one is not, so nothing may be heard yet.
    // At 1.3 s both are.
    test.StepSeconds(0.8);
    EXPECT_TRUE(journal.empty());
    test.StepSeconds(0.5);
    EXPECT_EQ(journal, Journal{"done"});
    EXPECT_TRUE(one.onFinished.empty());
    // The callbacks are gone as soon as they have run, but the remover is given one more frame to
    // disappear.
    test.Step();
    EXPECT_EQ(Removers(), 0u);

    // A second run of the same tweener must stay silent; it would repeat "done" if the first run
    // had left its callbacks in place.
    TweenExtensions::PlayForward_FromBeginning(one);
    test.StepSeconds(1.5);
    EXPECT_EQ(journal, Journal{"done"});
}

TEST_F(TweenGroups, TiesGoToTheFirstTweenerAndNoPositiveDurationCallsAtOnce) {
    SceneObject& a = test->scenes().CreateObject("A");
    TweenScale& first = AddTween(a, 1.0f, 0);
    TweenScale& second = AddTween(a, 1.0f, 0);
    TweenGroup group;
    group.targets = {Ref<SceneObject>(a)};
    std::vector<Callback> events{Line("tie")};
    group.Play(a, events);
    // Of two equal durations the first one found wins. Its two entries are the "tie" line and the
    // RemoveEvents call.
    EXPECT_EQ(first.onFinished.size(), 2u);
    EXPECT_TRUE(second.onFinished.empty());

    SceneObject& instant = test->scenes().CreateObject("Instant");
    // Neither 0 nor -1 counts as a longest duration, so there is no finish to wait for. The
    // callbacks run inside Play, and the list keeps its single entry because nothing has to be
    // removed later.
    AddTween(instant, 0.f, 0);
    AddTween(instant, -1.f, 0);
    group.targets = {Ref<SceneObject>(instant)};
    std::vector<Callback> now{Line("now")};
    group.Play(instant, now);
    EXPECT_EQ(journal, Journal{"now"});
    EXPECT_EQ(now.size(), 1u);
    EXPECT_TRUE(instant.GetComponents<TweenGroup::EventRemover>().empty());

    // A group without targets ends the same way as one without a positive duration: its callbacks
    // are called at once and its longest tween is 0.
    group.targets = {};
    std::vector<Callback> empty{Line("empty")};
    group.Play(instant, empty);
    EXPECT_EQ(journal, (Journal{"now", "empty"}));
    EXPECT_FLOAT_EQ(group.LongestTween(), 0.f);
}

// A play direction and what it must lead to. The fields forward and fromBeginning are read only
// when starts is true.
struct DirectionCase {
    const char* name;
    TweenGroup::TweenDirection direction;
    bool starts;
    bool forward;
    bool fromBeginning;
};

// WithParamInterface adds the parameter alone. TestWithParam would bring a second Test base beside
// the one from TweenGroups.
class TweenGroupDirections : public TweenGroups, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(TweenGroupDirections, PlayStartsEveryTweenerOfTheGroupThatWay) {
    const DirectionCase& c = GetParam();
    SceneObject& a = test->scenes().CreateObject("A");
    TweenScale& tween = AddTween(a, 1.0f, 3);
    // Halfway, so that carrying on from here differs from starting over at either end.
    tween.SetTweenFactor(0.5f);
    auto& component = a.AddComponent<TweenGroupComponent>();
    component.group.targets = {Ref<SceneObject>(a)};
    component.group.group = 3;
    component.group.direction = c.direction;
    component.Play();

    EXPECT_EQ(tween.enabled(), c.starts);
    if (!c.starts) return;
    EXPECT_EQ(tween.direction() == AnimationOrTween::Direction::Forward, c.forward);
    // The beginning is the end the tween sets out from: 0 going forward, 1 in reverse. The
    // tolerance is just over the 0.1 that one frame covers in a 1 s tween, while a wrong start
    // would be off by at least 0.5.
    const float start = c.fromBeginning ? (c.forward ? 0.f : 1.f) : 0.5f;
    EXPECT_NEAR(tween.tweenFactor(), start, 0.11f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TweenGroupDirections,
    ::testing::Values(DirectionCase{"Forward", TweenGroup::TweenDirection::FORWARD, true, true, false},
                      DirectionCase{"Reverse", TweenGroup::TweenDirection::REVERSE, true, false, false},
                      DirectionCase{"ForwardFromBeginning",
                                    TweenGroup::TweenDirection::FORWARD_FROM_BEGINNING, true, true, true},
                      DirectionCase{"ReverseFromBeginning",
                                    TweenGroup::TweenDirection::REVERSE_FROM_BEGINNING, true, false, true},
                      DirectionCase{"Unknown", static_cast<TweenGroup::TweenDirection>(9), false, true,
                                    false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenGroups, SampleMovesOnlyTheGroupsTweeners) {
    SceneObject& a = test->scenes().CreateObject("A");
    SceneObject& b = test->scenes().CreateObject("B");
    AddTween(a, 1.f, 1);
    AddTween(b, 1.f, 2);
    TweenGroup group;
    group.targets = {Ref<SceneObject>(a), Ref<SceneObject>(b)};
    group.group = 1;
    // Applies a factor directly, with no frame run. Both objects are targets, so only the group
    // number keeps b at scale 1 while a goes to 1.5.
    group.Sample(0.5f);
    EXPECT_EQ(a.transform().localScale(), (Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(b.transform().localScale(), Vector3::one());
}

class TweenSequences : public TweenGroups {
  protected:
    // A sequence made inactive so that its fields are in place before it is created.
    TweenSequence& MakeSequence(bool loop) {
        SceneObject& holder = test->scenes().CreateObject("Sequence");
        holder.SetActive(false);
        auto& sequence = holder.AddComponent<TweenSequence>();
        sequence.loop = loop;
        for (int i = 0; i < 3; ++i) {
            SceneObject& step = test->scenes().CreateObject("Step" + std::to_string(i));
            TweenScale& tween = AddTween(step, 0.5f, 0);
            // Put in place before the sequence is created, so the sequence must keep these
            // callbacks when it adds its own.
            tween.onFinished.push_back(Line("step " + std::to_string(i)));
            sequence.tweens.emplace_back(tween);
        }
        holder.SetActive(true);
        return sequence;
    }
};

TEST_F(TweenSequences, EachFinishStartsTheNextOnceThrough) {
    TweenSequence& sequence = MakeSequence(false);
    EXPECT_EQ(sequence.currentTween(), 0);
    EXPECT_TRUE(sequence.tweens[0]->enabled());
    EXPECT_FALSE(sequence.tweens[1]->enabled());
    test.StepSeconds(2.0);
    EXPECT_EQ(journal, (Journal{"step 0", "step 1", "step 2"}));
    // Three runs of 0.5 s fit into 2 s. Without loop the index ends one past the last tweener, and
    // another PlayNext counts on to 4 but starts nothing.
    EXPECT_EQ(sequence.currentTween(), 3);
    sequence.PlayNext();
    EXPECT_EQ(sequence.currentTween(), 4);
    test.StepSeconds(1.0);
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(TweenSequences, WithLoopTheFirstPlaysAgainAfterTheLast) {
    TweenSequence& sequence = MakeSequence(true);
    // 2.2 s holds four runs of 0.5 s but not a fifth, so "step 0" is heard twice. The index has
    // wrapped back into 0 to 2 instead of counting on.
    test.StepSeconds(2.2);
    EXPECT_EQ(journal, (Journal{"step 0", "step 1", "step 2", "step 0"}));
    EXPECT_GE(sequence.currentTween(), 0);
    EXPECT_LT(sequence.currentTween(), 3);
}

TEST_F(TweenSequences, ATweenerAlreadyCallingTheSequenceGetsNoSecondCall) {
    SceneObject& holder = test->scenes().CreateObject("Sequence");
    holder.SetActive(false);
    auto& sequence = holder.AddComponent<TweenSequence>();
    sequence.playOnCreation = false;
    SceneObject& step = test->scenes().CreateObject("Step");
    TweenScale& tween = AddTween(step, 0.5f, 0);
    // Bound by hand before the sequence is created. If the sequence added its own call as well,
    // one finish would advance it twice and skip a tweener.
    tween.onFinished.push_back(Callback::To(sequence, "PlayNext"));
    sequence.tweens.emplace_back(tween);
    holder.SetActive(true);
    EXPECT_EQ(tween.onFinished.size(), 1u);
    // -1 means that nothing has been played yet.
    EXPECT_EQ(sequence.currentTween(), -1);
    EXPECT_FALSE(tween.enabled());
}

TEST_F(TweenGroups, PlayReverseThenDisableWaitsForTheScrollToEnd) {
    SceneObject& panel = test->scenes().CreateObject("Panel");
    TweenScale& tween = AddTween(panel, 0.5f, 0);
    // Reverse runs towards 0, so starting at 1 gives the tween its full 0.5 s.
    tween.SetTweenFactor(1.f);
    auto& util = panel.AddComponent<TweenUtil>();
    SceneObject& attached = test->scenes().CreateObject("Attached");
    attached.SetActive(false);
    TweenScale& attachedTween = AddTween(attached, 0.5f, 0);
    util.attachedObject = {Ref<SceneObject>(attached)};
    auto& scroll = test->scenes().CreateObject("Scroll").AddComponent<ScrollBack>();
    // Set by hand to act as a scroll under way; the test ends it by clearing the flag.
    scroll.inRoutine = true;
    util.sb = Ref<ScrollBack>(scroll);

    util.PlayReverse_ThenDisable();
    EXPECT_TRUE(tween.enabled());
    EXPECT_EQ(tween.direction(), AnimationOrTween::Direction::Reverse);
    // 0.7 s is past the 0.5 s tween, so from here on only inRoutine keeps the panel active. By now
    // the attached object has been switched on and its own tweener sent in reverse.
    test.StepSeconds(0.7);
    EXPECT_TRUE(attached.activeSelf());
    EXPECT_EQ(attachedTween.direction(), AnimationOrTween::Direction::Reverse);
    EXPECT_TRUE(panel.activeSelf());
    test.Step(3);
    EXPECT_TRUE(panel.activeSelf());
    scroll.inRoutine = false;
    test.Step();
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(TweenGroups, GroupsAndSequencesAreSetFromSceneData) {
    // The targets and tweens name children that come later in the same text, so these references
    // depend on the children being built as well.
    test.assets().Add("Prefabs/Panel.json", R"({
        "name": "Panel",
        "components": [
            {"type": "TweenGroupComponent", "group": {"targets": ["A", "B"], "group": 2, "direction": "REVERSE_FROM_BEGINNING"}},
            {"type": "TweenSequence", "playOnCreation": false, "loop": true,
             "tweens": [{"ref": "A", "component": "TweenScale"}, {"ref": "B", "component": "TweenScale"}]}],
        "children": [
            {"name": "A", "components": [{"type": "TweenScale", "tweenGroup": 2, "duration": 0.5}]},
            {"name": "B", "components": [{"type": "TweenScale", "tweenGroup": 2, "duration": 0.25}]}]
    })");
    const AssetPtr<Template> original = test->assets().Load<Template>("Prefabs/Panel");
    ASSERT_TRUE(original);
    const Ref<SceneObject> panel = test->scenes().Instantiate(*original);
    ASSERT_TRUE(panel);
    EXPECT_EQ(test.log().Texts(LogLevel::Error), std::vector<std::string>{});
    const TweenGroup& group = panel->GetComponent<TweenGroupComponent>()->group;
    EXPECT_EQ(group.direction, TweenGroup::TweenDirection::REVERSE_FROM_BEGINNING);
    EXPECT_EQ(group.Tweens().size(), 2u);
    EXPECT_FLOAT_EQ(group.LongestTween(), 0.5f);
    const auto& sequence = *panel->GetComponent<TweenSequence>();
    EXPECT_TRUE(sequence.loop);
    ASSERT_EQ(sequence.tweens.size(), 2u);
    // The sequence adds its PlayNext call even when it does not play on creation. Without it, a
    // later start would stop after one tweener.
    EXPECT_EQ(sequence.tweens[1]->onFinished.size(), 1u);
    EXPECT_EQ(sequence.currentTween(), -1);
}

}  // namespace

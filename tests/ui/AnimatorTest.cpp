#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorStateListener.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/WidgetGroup.h"
#include "support/Journal.h"
#include "ui/UiFixture.h"

using namespace platform;
using testing_support::Journal;

namespace {

class ExitNotes : public Component, public AnimatorStateListener {
  public:
    Journal* journal = nullptr;
    void OnStateExit(Animator& animator, std::string_view state) override {
        journal->push_back(std::string(state) + " left; now " + animator.currentState());
    }
};

class AnimatorStates : public ui_testing::UiFixture {
  protected:
    AnimatorStates() {
        object = &test->scenes().CreateObject("MainButton");
        object->SetActive(false);
        group = &object->AddComponent<WidgetGroup>();
        notes = &object->AddComponent<ExitNotes>();
        notes->journal = &journal;
        animator = &object->AddComponent<Animator>();
        animator->parameters = {{"show", AnimatorParameter::Type::Trigger, 0.f},
                                {"speed", AnimatorParameter::Type::Float, 1.f}};
        AnimatorState hidden{"Hidden", 1.f, 1.f, false, {}, {Ref<Component>(*notes)}, {}};
        AnimatorState appear{"LoginButtonAppear", 0.5f, 1.f, false, {}, {}, {}};
        appear.properties.push_back(
            {"", "localScale.x", AnimationCurve({{0.f, 0.f, 2.f, 2.f}, {0.5f, 1.f, 2.f, 2.f}})});
        appear.properties.push_back(
            {"", "alpha", AnimationCurve({{0.f, 0.f, 0.f, 0.f}, {0.5f, 1.f, 0.f, 0.f}})});
        AnimatorState shown{"Shown", 1.f, 1.f, true, {}, {}, {}};
        animator->states = {hidden, appear, shown};
        animator->transitions = {
            {"Hidden", "LoginButtonAppear", {{"show", AnimatorCondition::Mode::If, 0.f}}, false, 1.f},
            {"LoginButtonAppear", "Shown", {}, true, 1.f}};
        animator->defaultState = "Hidden";
        animator->stateExited.Add(
            [this](std::string_view state) { journal.push_back("event " + std::string(state)); });
        object->SetActive(true);
    }

    SceneObject* object;
    WidgetGroup* group;
    ExitNotes* notes;
    Animator* animator;
    Journal journal;
};

TEST_F(AnimatorStates, ATriggerMovesOnOnceAndAStateDrivesItsPropertiesOverTime) {
    test.Step(3);
    EXPECT_TRUE(animator->IsInState("Hidden"));
    animator->SetTrigger("show");
    test.Step();
    EXPECT_TRUE(animator->IsInState("LoginButtonAppear"));
    EXPECT_FALSE(animator->GetBool("show"));
    EXPECT_EQ(journal, (Journal{"event Hidden", "Hidden left; now Hidden"}));
    test.Step(2);
    EXPECT_NEAR(object->transform().localScale().x, 0.4f, 0.05f);
    EXPECT_NEAR(group->alpha, 0.4f * 0.4f * (3.f - 0.8f), 0.05f);
    test.Step(4);
    EXPECT_TRUE(animator->IsInState("Shown"));
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 1.f);
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
}

TEST_F(AnimatorStates, PlayJumpsToAStateAndUnknownNamesAreReported) {
    animator->Play("Shown");
    EXPECT_TRUE(animator->IsInState("Shown"));
    animator->Play("Empty");
    EXPECT_TRUE(animator->IsInState("Shown"));
    animator->SetFloat("nothing", 2.f);
    EXPECT_EQ(test.log().Texts(LogLevel::Warning),
              (std::vector<std::string>{"Animator on 'MainButton' has no state 'Empty'",
                                        "Animator on 'MainButton' has no parameter 'nothing'"}));
    animator->SetFloat("speed", 2.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 2.5f);
    // Disabled, it stands still.
    animator->Play("LoginButtonAppear");
    animator->SetEnabled(false);
    test.Step(10);
    EXPECT_TRUE(animator->IsInState("LoginButtonAppear"));
}

TEST_F(AnimatorStates, PlayingTheStateAlreadyPlayingGoesOnAndPlayFromStartsItAgain) {
    animator->Play("LoginButtonAppear");
    test.Step(2);
    const float playedFor = animator->normalizedTime();
    EXPECT_GT(playedFor, 0.f);
    journal.clear();
    animator->Play("LoginButtonAppear");
    EXPECT_FLOAT_EQ(animator->normalizedTime(), playedFor);
    EXPECT_TRUE(journal.empty());
    animator->PlayFrom("LoginButtonAppear", 0.f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.f);
    EXPECT_EQ(journal, Journal{"event LoginButtonAppear"});
}

// Notes the events an animator calls on its object.
class EventNotes : public Component {
  public:
    Journal* journal = nullptr;
    void Note(std::string text) {
        journal->push_back(text + " at " +
                           std::to_string(static_cast<int>(std::lround(animator().normalizedTime() * 100))));
    }
    void Jump() {
        journal->push_back("jump");
        animator().Play("Still");
    }
    Animator& animator() { return *GetComponent<Animator>(); }
    static void Describe(TypeBuilder<EventNotes>& type) {
        type.Method("Note", &EventNotes::Note).Method("Jump", &EventNotes::Jump);
    }
};

class AnimationEvents : public ui_testing::UiFixture {
  protected:
    AnimationEvents() {
        test->types().Register<EventNotes>("EventNotes");
        test.assets().Add("Prefabs/Indicator.json", R"({
            "name": "Indicator",
            "components": [
                {"type": "EventNotes"},
                {"type": "Animator", "defaultState": "Once",
                 "parameters": [{"name": "loading", "type": "Bool"}, {"name": "count", "type": "Int"}],
                 "transitions": [{"from": "Once", "to": "LoadAnim", "conditions": [{"parameter": "loading", "mode": "If"}]},
                                 {"to": "Empty", "conditions": [{"parameter": "count", "mode": "Greater", "threshold": 2}]}],
                 "states": [
                    {"name": "Once", "length": 1, "events": [
                        {"time": 1, "call": {"target": ".", "method": "Note", "args": ["end"]}},
                        {"time": 0, "call": {"target": ".", "method": "Note", "args": ["start"]}},
                        {"time": 0.5, "call": {"target": ".", "method": "Note", "args": ["middle"]}}]},
                    {"name": "LoadAnim", "length": 0.3, "loop": true,
                     "properties": [{"property": "localEulerAngles.z",
                                     "curve": {"keys": [{"time": 0, "value": 0}, {"time": 0.3, "value": -360}]}}],
                     "events": [{"time": 0.1, "call": {"target": ".", "component": "EventNotes", "method": "Note", "args": ["spin"]}}]},
                    {"name": "Jumpy", "length": 1, "events": [
                        {"time": 0.2, "call": {"target": ".", "method": "Jump"}},
                        {"time": 0.2, "call": {"target": ".", "method": "Note", "args": ["never"]}}]},
                    {"name": "Still"},
                    {"name": "Empty"}]}]
        })");
        const AssetPtr<Template> original = test->assets().Load<Template>("Prefabs/Indicator");
        EXPECT_TRUE(original);
        object = test->scenes().Instantiate(*original);
        notes = object->GetComponent<EventNotes>();
        notes->journal = &journal;
        animator = object->GetComponent<Animator>();
    }

    Ref<SceneObject> object;
    EventNotes* notes = nullptr;
    Animator* animator = nullptr;
    Journal journal;
};

TEST_F(AnimationEvents, AStateCallsItsEventsInTimeOrderOnceThrough) {
    EXPECT_EQ(test.log().Texts(LogLevel::Error), std::vector<std::string>{});
    test.Step(12);
    EXPECT_EQ(journal, (Journal{"start at 10", "middle at 50", "end at 100"}));
}

TEST_F(AnimationEvents, ALoopingStateCallsItsEventsEveryRoundAndParametersDriveTheStates) {
    test.Step();
    animator->SetBool("loading", true);
    test.Step();
    ASSERT_TRUE(animator->IsInState("LoadAnim"));
    journal.clear();
    // 0.9 s of a 0.3 s round: three spins, the angle going round with them.
    const auto angle = [this] {
        return std::fmod(object->transform().localEulerAngles().z + 720.f, 360.f);
    };
    test.Step(9);
    EXPECT_EQ(journal.size(), 3u);
    const float before = angle();
    test.Step();
    EXPECT_GT(std::abs(angle() - before), 10.f);
    test.Step(2);
    EXPECT_EQ(journal.size(), 4u);

    animator->SetInteger("count", 3);
    EXPECT_EQ(animator->GetInteger("count"), 3);
    test.Step();
    EXPECT_TRUE(animator->IsInState("Empty"));
}

TEST_F(AnimationEvents, AnEventThatLeavesTheStateStopsTheRest) {
    animator->Play("Jumpy");
    test.Step(3);
    EXPECT_TRUE(animator->IsInState("Still"));
    EXPECT_EQ(journal, Journal{"jump"});
}

}  // namespace

#include "input/InputTypes.h"
#include "input/TouchTracker.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/touch/InputSystem.h"
#include "platform/touch/TouchInput.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::TestEngine;
using Kind = TouchInput::EventKind;

namespace {

class Tracking : public ::testing::Test {
  protected:
    Tracking() : test(0.1) {
        RegisterInputTypes(test->types());
        test->AddSystem(std::make_unique<InputSystem>(test.engine()));
    }

    void Queue(Kind kind, int finger, Vector2 at) { test->Service<TouchInput>().Queue({kind, finger, at}); }
    std::size_t Trackers() { return test->scenes().FindObjectsOfType<TouchTracker>().size(); }
    // The game time of the frame that ran last (the clock has moved on since).
    float LastFrame() { return test->time().time() - 0.1f; }

    TestEngine test;
};

TEST_F(Tracking, AStillFingerRestsWhereItIsAndAMovingOneKeepsWhereItWentDown) {
    Queue(Kind::Down, 0, {10.f, 10.f});
    Queue(Kind::Down, 1, {500.f, 10.f});
    test.Step();
    // The query makes the tracker, which records both fingers now.
    ASSERT_NE(TouchTracker::GetTouchByID(test.engine(), 0), nullptr);
    const float made = test->time().time();
    for (int frame = 1; frame <= 3; ++frame) {
        Queue(Kind::Move, 1, {500.f + 10.f * static_cast<float>(frame), 10.f});
        test.Step();
        const TouchInfo* still = TouchTracker::GetTouchByID(test.engine(), 0);
        EXPECT_NEAR(still->LastRestingTime(), LastFrame(), 1e-5f);
        EXPECT_EQ(still->LastRestingPosition(), (Vector2{10.f, 10.f}));
        EXPECT_FLOAT_EQ(still->LastMovingTime(), made);
        const TouchInfo* moving = TouchTracker::GetTouchByID(test.engine(), 1);
        EXPECT_EQ(moving->LastRestingPosition(), (Vector2{500.f, 10.f}));
        EXPECT_NEAR(moving->LastMovingTime(), LastFrame(), 1e-5f);
        EXPECT_EQ(moving->phase(), TouchPhase::Moved);
    }
}

TEST_F(Tracking, ALiftedFingerIsKeptForTheFrameItEndsAndACanceledOneStays) {
    Queue(Kind::Down, 0, {10.f, 10.f});
    Queue(Kind::Down, 1, {90.f, 10.f});
    test.Step();
    TouchTracker::GetTouchByID(test.engine(), 0);
    test.Step();
    Queue(Kind::Up, 0, {10.f, 10.f});
    Queue(Kind::Cancel, 1, {90.f, 10.f});
    test.Step();
    ASSERT_NE(TouchTracker::GetTouchByID(test.engine(), 0), nullptr);
    EXPECT_EQ(TouchTracker::GetTouchByID(test.engine(), 0)->phase(), TouchPhase::Ended);
    test.Step(3);
    EXPECT_EQ(TouchTracker::GetTouchByID(test.engine(), 0), nullptr);
    ASSERT_NE(TouchTracker::GetTouchByID(test.engine(), 1), nullptr);
    EXPECT_EQ(TouchTracker::GetTouchByID(test.engine(), 1)->phase(), TouchPhase::Canceled);
}

TEST_F(Tracking, DistancesAndCentres) {
    EXPECT_FLOAT_EQ(TouchTracker::GetTouchDistance({0.f, 0.f}, {3.f, 4.f}), 5.f);
    EXPECT_EQ(TouchTracker::GetTouchCenter({{0.f, 0.f}, {2.f, 0.f}, {4.f, 6.f}}), (Vector2{2.f, 2.f}));
    EXPECT_EQ(TouchTracker::GetTouchCenter({}), Vector2::zero());
    // Without a tracker the two-touch questions give nothing, and they make none.
    EXPECT_EQ(TouchTracker::GetTouchDistance(test.engine(), 0, 1, true), 0.f);
    EXPECT_EQ(Trackers(), 0u);

    Queue(Kind::Down, 4, {0.f, 0.f});
    test.Step();
    TouchTracker::GetTouchByIndex(test.engine(), 0);
    EXPECT_EQ(TouchTracker::GetTouchDistance(test.engine(), 0, 1, false), 0.f);
    EXPECT_EQ(TouchTracker::GetTouchCenter(test.engine(), 0, 1, false), Vector2::zero());
    Queue(Kind::Down, 7, {30.f, 40.f});
    test.Step();
    EXPECT_FLOAT_EQ(TouchTracker::GetTouchDistance(test.engine(), 0, 1, false), 50.f);
    EXPECT_FLOAT_EQ(TouchTracker::GetTouchDistance(test.engine(), 4, 7, true), 50.f);
    EXPECT_EQ(TouchTracker::GetTouchCenter(test.engine(), 4, 7, true), (Vector2{15.f, 20.f}));
    EXPECT_EQ(TouchTracker::GetTouchByIndex(test.engine(), 2), nullptr);
    EXPECT_TRUE(TouchTracker::HasTouches(test.engine(), 0));
    EXPECT_FALSE(TouchTracker::HasTouches(test.engine(), 3));
}

TEST_F(Tracking, AQueryMakesOneSurvivingTrackerAndALaterOneDestroysItself) {
    EXPECT_EQ(TouchTracker::GetTouchByID(test.engine(), 0), nullptr);
    EXPECT_EQ(TouchTracker::GetTouchByID(test.engine(), 0), nullptr);
    EXPECT_EQ(Trackers(), 1u);
    SceneObject* made = test->scenes().Find("TouchTracker");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->scene(), &test->scenes().persistentScene());
    Queue(Kind::Down, 2, {5.f, 5.f});
    test.Step();
    EXPECT_NE(TouchTracker::GetTouchByID(test.engine(), 2), nullptr);

    test->scenes().CreateObject("LevelTwo").AddComponent<TouchTracker>();
    test.Step(2);
    EXPECT_EQ(Trackers(), 1u);
    EXPECT_EQ(test->Statics<TouchTracker::Statics>().instance->sceneObject().name(), "TouchTracker");

    // Once the registered tracker is gone, the next query makes a new one.
    test->scenes().Destroy(*made);
    test.Step();
    EXPECT_FALSE(test->Statics<TouchTracker::Statics>().setup);
    TouchTracker::GetTouchByID(test.engine(), 2);
    EXPECT_EQ(Trackers(), 1u);
}

TEST_F(Tracking, ATrackerPlacedInTheSceneRegistersItselfBeforeItsFirstFrame) {
    test->scenes().CreateObject("Tracker").AddComponent<TouchTracker>();
    Queue(Kind::Down, 0, {1.f, 1.f});
    test.Step();
    EXPECT_TRUE(test->Statics<TouchTracker::Statics>().setup);
    EXPECT_NE(TouchTracker::GetTouchByID(test.engine(), 0), nullptr);
    EXPECT_EQ(Trackers(), 1u);
}

}  // namespace

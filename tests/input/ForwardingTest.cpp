#include "input/ForwardCollision.h"
#include "input/ForwardTouch.h"
#include "input/InputTypes.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/touch/InputSystem.h"
#include "platform/touch/TouchInput.h"
#include "platform/ui/LayoutRectangle.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UiTypes.h"
#include "support/Journal.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::Journal;
using testing_support::TestEngine;
using Kind = TouchInput::EventKind;

namespace {

class Forwarding : public ::testing::Test {
  protected:
    Forwarding() : test(0.02) {
        RegisterUiTypes(test->types());
        RegisterPhysicsTypes(test->types());
        RegisterInputTypes(test->types());
        test->AddSystem(std::make_unique<InputSystem>(test.engine()));
        test->AddSystem(std::make_unique<PhysicsSystem>(test.engine()));
        canvas = &test->scenes().CreateObject("Canvas");
        canvas->AddComponent<UICanvas>();
    }

    SceneObject& Plate(const std::string& name, bool withCollider) {
        SceneObject& plate = test->scenes().CreateObject(name, canvas->transform());
        plate.SetActive(false);
        plate.AddComponent<LayoutRectangle>();
        if (withCollider) plate.AddComponent<BoxCollider>().size = {100.f, 100.f, 1.f};
        plate.AddComponent<ForwardTouch>();
        plate.SetActive(true);
        return plate;
    }
    void Tap() {
        test->Service<TouchInput>().Queue({Kind::Down, 0, {640.f, 360.f}});
        test->Service<TouchInput>().Queue({Kind::Up, 0, {640.f, 360.f}});
        test.Step(2);
    }

    TestEngine test;
    SceneObject* canvas;
    Journal heard;
};

TEST_F(Forwarding, WithoutAColliderItWarnsOnceAndStaysDisabled) {
    SceneObject& plate = Plate("Plate", false);
    EXPECT_FALSE(plate.GetComponent<ForwardTouch>()->enabled());
    EXPECT_EQ(test.log().Texts(LogLevel::Warning),
              (std::vector<std::string>{"No collider attached to Plate. Cannot forward touches."}));
    SceneObject& body = test->scenes().CreateObject("Barrel");
    body.AddComponent<ForwardCollision>();
    EXPECT_TRUE(
        test.log().Contains(LogLevel::Warning, "No collider attached to Barrel. Cannot forward touches."));
}

TEST_F(Forwarding, EverySubscriberHearsInOrderWithTheChosenTarget) {
    SceneObject& plate = Plate("Plate", true);
    SceneObject& other = test->scenes().CreateObject("Other");
    auto& forward = *plate.GetComponent<ForwardTouch>();
    forward.Pressed.Add([this](bool down, SceneObject* t) {
        heard.push_back(std::string("first ") + (down ? "down " : "up ") + t->name());
    });
    forward.Pressed.Add([this](bool down, SceneObject* t) {
        heard.push_back(std::string("second ") + (down ? "down " : "up ") + t->name());
    });
    forward.Clicked.Add([this](SceneObject* t) { heard.push_back("clicked " + t->name()); });
    Tap();
    EXPECT_EQ(heard, (Journal{"first down Plate", "second down Plate", "first up Plate", "second up Plate",
                              "clicked Plate"}));
    heard.clear();
    forward.SetTarget(&other);
    Tap();
    EXPECT_EQ(heard.back(), "clicked Other");
}

TEST_F(Forwarding, CollisionsAndTriggersReachTheirCallbacks) {
    SceneObject& zone = test->scenes().CreateObject("Zone");
    zone.AddComponent<BoxCollider>().isTrigger = true;
    auto& forward = zone.AddComponent<ForwardCollision>();
    forward.TriggerEnter.Add(
        [this](Collider& o, SceneObject* t) { heard.push_back("enter " + o.name() + " at " + t->name()); });
    forward.TriggerExit.Add(
        [this](Collider& o, SceneObject* t) { heard.push_back("exit " + o.name() + " at " + t->name()); });
    SceneObject& worker = test->scenes().CreateObject("Worker");
    worker.transform().SetPosition({-1.6f, 0.f, 0.f});
    worker.AddComponent<BoxCollider>();
    auto& body = worker.AddComponent<Rigidbody>();
    body.useGravity = false;
    body.velocity = {40.f, 0.f, 0.f};
    test.Step(8);
    EXPECT_EQ(heard, (Journal{"enter Worker at Zone", "exit Worker at Zone"}));

    SceneObject& wall = test->scenes().CreateObject("Wall");
    wall.transform().SetPosition({50.f, 0.f, 0.f});
    wall.AddComponent<BoxCollider>();
    auto& blocked = wall.AddComponent<ForwardCollision>();
    blocked.CollisionEnter.Add([this](const Collision& c, SceneObject* t) {
        heard.push_back("hit by " + c.gameObject->name() + " at " + t->name());
    });
    worker.transform().SetPosition({49.5f, 0.f, 0.f});
    body.velocity = {};
    test.Step();
    EXPECT_EQ(heard.back(), "hit by Worker at Wall");
}

}  // namespace

#pragma once

#include "platform/animation/AnimationTypes.h"
#include "platform/mesh/MeshTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/toolkit/ToolkitTypes.h"
#include "platform/touch/InputSystem.h"
#include "platform/touch/TouchInput.h"
#include "platform/ui/LayoutRectangle.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UiTypes.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>

namespace ui_testing {

// An engine with the UI types and the input stage, a 1280x720 screen (no drawing) and one canvas of the
// same size, so canvas units are screen pixels with the origin at the screen's centre.
class UiFixture : public ::testing::Test {
  protected:
    UiFixture() : test(0.1) {
        auto& types = test->types();
        platform::RegisterUiTypes(types);
        platform::RegisterToolkitTypes(types);
        platform::RegisterPhysicsTypes(types);
        platform::RegisterRenderTypes(types);
        platform::RegisterAnimationTypes(types);
        platform::RegisterMeshTypes(types);
        input = &test->AddSystem(std::make_unique<platform::InputSystem>(test.engine()));
        canvas = &test->scenes().CreateObject("Canvas");
        canvas->AddComponent<platform::UICanvas>();
    }

    // A UI element of `size` whose centre sits at `centre` (canvas units) under `parent` (the canvas).
    platform::SceneObject& Element(const std::string& name, platform::Vector2 centre, platform::Vector2 size,
                                   platform::SceneObject* parent = nullptr) {
        platform::SceneObject& object =
            test->scenes().CreateObject(name, (parent ? *parent : *canvas).transform());
        auto& layout = object.AddComponent<platform::LayoutRectangle>();
        layout.SetSizeDelta(size);
        layout.SetAnchoredPosition(centre);
        return object;
    }

    // Screen pixels for a canvas point.
    static platform::Vector2 ScreenPoint(platform::Vector2 canvasPoint) {
        return canvasPoint + platform::Vector2{640.f, 360.f};
    }

    void Queue(platform::TouchInput::EventKind kind, platform::Vector2 canvasPoint, int finger = 0) {
        test->Service<platform::TouchInput>().Queue({kind, finger, ScreenPoint(canvasPoint)});
    }
    // A press and a release at a canvas point, each in its own frame.
    void Tap(platform::Vector2 canvasPoint) {
        Queue(platform::TouchInput::EventKind::Down, canvasPoint);
        Queue(platform::TouchInput::EventKind::Up, canvasPoint);
        test.Step(2);
    }
    // A press, `steps` frames of moving by `by` in all, and a release.
    void Drag(platform::Vector2 from, platform::Vector2 by, int steps = 4) {
        Queue(platform::TouchInput::EventKind::Down, from);
        test.Step();
        for (int i = 1; i <= steps; ++i) {
            Queue(platform::TouchInput::EventKind::Move,
                  from + by * (static_cast<float>(i) / static_cast<float>(steps)));
            test.Step();
        }
        Queue(platform::TouchInput::EventKind::Up, from + by);
        test.Step();
    }

    testing_support::TestEngine test;
    platform::InputSystem* input;
    platform::SceneObject* canvas;
};

}  // namespace ui_testing

#pragma once

#include "game/GameHarness.h"
#include "platform/runtime/LogCapture.h"
#include "platform/scene/SceneManager.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game_testing {

// An engine with every type the game's scene data names, frames of 0.1 s, scripted draws when asked.
class GameFixture : public ::testing::Test {
  protected:
    GameFixture() { RegisterGameSceneTypes(test->types()); }

    // A new object made inactive, so that fields can be set before its components are created.
    platform::SceneObject& Dormant(const std::string& name) {
        platform::SceneObject& object = test->scenes().CreateObject(name);
        object.SetActive(false);
        return object;
    }

    // The log's lines that hold `fragment`, in order.
    std::vector<std::string> LinesWith(const std::string& fragment) {
        std::vector<std::string> found;
        for (const std::string& line : test.log().Texts())
            if (line.find(fragment) != std::string::npos) found.push_back(line);
        return found;
    }

    testing_support::TestEngine test;
};

}  // namespace game_testing

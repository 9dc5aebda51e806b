#pragma once

#include "game/GameHarness.h"
#include "platform/data/Json.h"
#include "platform/scene/SceneObject.h"
#include "record/RunRecorder.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace record_testing {

// 2024-05-01T08:30:00Z, the wall-clock time every test's first run starts at.
std::chrono::system_clock::time_point StartTime();

// An engine with the game's types and the record's, a data folder of its own (credentials in memory),
// the record's string tables, the game harness's scene and a recorder following its controller, with
// the wall clock standing still at StartTime() plus the engine's real time.
class RecordFixture : public ::testing::Test {
  protected:
    RecordFixture();

    game_testing::GameHarness& game() { return *game_; }
    RunRecorder& recorder() { return *recorder_; }

    // Every run file in the statements folder, oldest first.
    std::vector<std::string> RunFiles() const;
    // The statements of a run file (none when it is not a JSON array).
    platform::Json Statements(const std::string& file) const;
    // The statements of the only run file; fails the test when there is not exactly one.
    platform::Json OnlyRun() const;

    // Plays a run: found (true) or missed by a wrong tap (false), one entry per minigame.
    void Play(const std::vector<bool>& found);
    // Plays one minigame to the end of its score panel.
    void PlayOne(bool found);

    testing_support::TestEngine test;
    testing_support::TemporaryFolder data;

  private:
    std::unique_ptr<game_testing::GameHarness> game_;
    RunRecorder* recorder_ = nullptr;
};

// The member at a dotted path ("context.contextActivities.parent.0.id", numbers index arrays); null
// when there is none.
const platform::Json& At(const platform::Json& json, std::string_view path);

// Checks every statement against the xAPI rules, and what a run's statements share: one registration,
// ids that are all different, the minigames' parent being the run.
void ExpectWellFormedRun(const platform::Json& statements);

}  // namespace record_testing

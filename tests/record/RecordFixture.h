#pragma once

#include "game/GameHarness.h"
#include "platform/data/Json.h"
#include "platform/scene/SceneObject.h"
#include "record/RunRecorder.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace record_testing {

// 2024-05-01T08:30:00Z, the wall-clock time every test's first run starts at.
std::chrono::system_clock::time_point StartTime();

// The bytes of the project's asset file at `path` ("Strings/Record/en.xml").
std::string ReadAsset(const std::string& path);

// One start of the program: an engine with the game's types and the record's, the data folder given
// (credentials in memory), the game's and the record's string tables, the game harness's scene and a recorder
// following its controller, with the wall clock at StartTime() plus the engine's real time. `prepare`
// runs before the scene loads (settings, credentials, a transport).
class RecordSession {
  public:
    explicit RecordSession(const std::filesystem::path& dataFolder,
                           const std::function<void(platform::Engine&)>& prepare = {});

    platform::Engine& engine() { return test.engine(); }
    game_testing::GameHarness& game() { return *game_; }
    RunRecorder& recorder() { return *recorder_; }

    // Every run file no store has taken, oldest first.
    std::vector<std::string> RunFiles() const;
    // The statements of a run file (null when it is not a JSON array).
    platform::Json Statements(const std::string& file) const;

    // Plays a run: found (true) or missed by a wrong tap (false), one entry per minigame.
    void Play(const std::vector<bool>& found);
    // Plays one minigame to the end of its score panel.
    void PlayOne(bool found);
    // Steps frames, a millisecond of real time apart, until `done` holds; false after ten seconds.
    bool StepUntil(const std::function<bool()>& done);

    testing_support::TestEngine test;

  private:
    std::unique_ptr<game_testing::GameHarness> game_;
    RunRecorder* recorder_ = nullptr;
};

// A data folder and the first start of the program in it.
class RecordFixture : public ::testing::Test {
  protected:
    RecordFixture() : session(std::make_unique<RecordSession>(data.path())) {}

    platform::Engine& engine() { return session->engine(); }
    testing_support::TestEngine& test() { return session->test; }
    game_testing::GameHarness& game() { return session->game(); }
    RunRecorder& recorder() { return session->recorder(); }
    std::vector<std::string> RunFiles() const { return session->RunFiles(); }
    platform::Json Statements(const std::string& file) const { return session->Statements(file); }
    // The statements of the only run file; fails the test when there is not exactly one.
    platform::Json OnlyRun() const;
    void Play(const std::vector<bool>& found) { session->Play(found); }
    void PlayOne(bool found) { session->PlayOne(found); }

    testing_support::TemporaryFolder data;
    std::unique_ptr<RecordSession> session;
};

// The member at a dotted path ("context.contextActivities.parent.0.id", numbers index arrays); null
// when there is none.
const platform::Json& At(const platform::Json& json, std::string_view path);

// Checks every statement against the xAPI rules, and what a run's statements share: one registration,
// ids that are all different, each minigame on its issue part below its template, grouped under the run.
void ExpectWellFormedRun(const platform::Json& statements);

}  // namespace record_testing

// Debug builds stop a program that uses the engine's frames, scenes, routines or asynchronous loads from
// a thread other than the one that made it, naming the rule. Release builds leave the check out, so
// this suite is built with the debug preset alone.
#include "platform/assets/Assets.h"
#include "platform/assets/TextAsset.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/MainThread.h"
#include "platform/runtime/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

using namespace platform;

// With the check compiled out, each operation would simply run on the second thread and its death
// test would fail for no visible reason, so a build without it stops here instead.
static_assert(MainThread::kChecked, "the thread is checked in debug builds only");

namespace {

// Adds nothing to Component; StartingARoutine needs some component on the object to start its
// routine from.
class Idle final : public Component {};

// The co_return is what makes this a coroutine; without it the function would have to build and
// return a Routine itself.
Routine Nothing() {
    co_return;
}

// One parameter of the suite. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores. Each run receives both the engine and the object and
// ignores the one it has no use for.
struct Operation {
    const char* name;
    std::function<void(Engine&, SceneObject&)> run;
};

// GoogleTest finds this overload through the argument's namespace and prints the name where it
// would otherwise dump the bytes of the struct.
void PrintTo(const Operation& operation, std::ostream* out) {
    *out << operation.name;
}

class MainThreadDeathTest : public ::testing::TestWithParam<Operation> {};

TEST_P(MainThreadDeathTest, FromAnotherThreadStopsTheProgram) {
    // The "threadsafe" style starts the test program afresh for the child, which runs this test
    // from its beginning up to the death statement, rather than going on from a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EngineSettings settings;
    settings.console = Log::Console::None;
    Engine engine(std::move(settings));
    SceneObject& object = engine.scenes().CreateObject("Here");
    // Made on the engine's own thread, so that the operation under test is the first use from
    // another one.
    object.AddComponent<Idle>();
    // The join keeps the captured references valid and waits for the outcome: an operation that
    // returns normally lets the statement finish, and the expectation fails. The text is matched
    // against the child's standard error, so a crash for another reason does not pass.
    EXPECT_DEATH(std::thread([&] { GetParam().run(engine, object); }).join(), "main thread only");
}

INSTANTIATE_TEST_SUITE_P(EveryCheckedOperation, MainThreadDeathTest,
                         ::testing::Values(Operation{"SteppingAFrame",
                                                     [](Engine& engine, SceneObject&) {
                                                         engine.Step();
                                                     }},
                                           Operation{"CreatingAnObject",
                                                     [](Engine& engine, SceneObject&) {
                                                         engine.scenes().CreateObject("There");
                                                     }},
                                           Operation{"DestroyingAnObject",
                                                     [](Engine& engine, SceneObject& object) {
                                                         engine.scenes().Destroy(object);
                                                     }},
                                           Operation{"LoadingAScene",
                                                     [](Engine& engine, SceneObject&) {
                                                         engine.scenes().LoadScene("Elsewhere");
                                                     }},
                                           Operation{"StartingARoutine",
                                                     [](Engine&, SceneObject& object) {
                                                         object.GetComponent<Idle>()->StartRoutine(Nothing());
                                                     }},
                                           Operation{"LoadingAnAssetAsynchronously",
                                                     [](Engine& engine, SceneObject&) {
                                                         engine.assets().LoadAsync<TextAsset>("Notes/readme");
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

/*
 * Checks how an engine keeps its services: found by type, refused when missing or added twice, and
 * torn down last-added first, after the scene objects and the statics. The recorders append a word
 * to one shared journal as they are destroyed, so the order of its entries is the order of
 * teardown. The journal lives outside the engine's block because it must outlast everything that
 * writes to it.
 */
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Screen.h"
#include "support/Journal.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace platform;
using testing_support::Journal;

namespace {

// Writes its name to the journal when it goes, and checks that what it was built on is still there.
template <int N>
struct Recorded {
    Recorded(Engine& engine, Journal& journal, std::string name)
        : engine(engine), journal(journal), name(std::move(name)) {}
    ~Recorded() {
        // A service may use the ones added before it for as long as it lives.
        if constexpr (N > 0) engine.Service<Recorded<N - 1>>();
        journal.push_back(name);
    }
    Engine& engine;
    Journal& journal;
    std::string name;
};

class GoesWithItsObject : public Component {
  public:
    Journal* journal = nullptr;
    void OnDestroy() override {
        // Asks for the service added last, the first to go: if services went before objects, this
        // lookup would stop the program.
        engine().Service<Recorded<2>>();
        journal->push_back("component");
    }
};

struct StaticState {
    explicit StaticState(Engine& engine) : engine(engine) {}
    ~StaticState() {
        engine.Service<Recorded<2>>();
        journal->push_back("statics");
    }
    Engine& engine;
    // Filled in after construction, because Statics builds the object from the engine alone. The
    // destructor writes through it unchecked, so it has to be set before the engine goes.
    Journal* journal = nullptr;
};

TEST(ServicesTest, GoInTheReverseOrderOfStartUpAfterTheObjectsAndTheStatics) {
    Journal journal;
    {
        EngineSettings settings;
        settings.console = Log::Console::None;
        Engine engine(std::move(settings));
        engine.AddService<Recorded<0>>(journal, "first");
        engine.AddService<Recorded<1>>(journal, "second");
        engine.AddService<Recorded<2>>(journal, "third");
        engine.Statics<StaticState>().journal = &journal;
        engine.scenes().CreateObject("Holder").AddComponent<GoesWithItsObject>().journal = &journal;
    }
    EXPECT_EQ(journal, (Journal{"component", "statics", "third", "second", "first"}));
}

TEST(ServicesTest, AreTheOnesAddedAtStartUp) {
    testing_support::TestEngine test;
    Screen& screen = test->Service<Screen>();
    screen.SetSize(800, 600);
    // Compares addresses: both lookups give the same object, so the size set through one is seen
    // through the other.
    EXPECT_EQ(&test->Service<Screen>(), &screen);
    EXPECT_EQ(test->Service<Screen>().width(), 800);
}

using ServicesDeathTest = ::testing::Test;

TEST_F(ServicesDeathTest, AMissingServiceStopsTheProgramWithItsName) {
    EngineSettings settings;
    settings.console = Log::Console::None;
    Engine engine(std::move(settings));
    EXPECT_DEATH(engine.Service<Screen>(), "the engine has no platform::Screen service");
}

TEST_F(ServicesDeathTest, AServiceIsAddedOnce) {
    testing_support::TestEngine test;
    // TestEngine has already added a Screen, so this is the second.
    EXPECT_DEATH(test->AddService<Screen>(), "a service is added once: platform::Screen");
}

}  // namespace

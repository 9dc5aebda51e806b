// Calls upward: a lower layer's interface answered by a component only while that component lives, by a
// handed-over object for the run, or by an outside object until it withdraws; a later answer replaces an
// earlier one and nobody answering reads as none.

#include "platform/scene/SceneManager.h"
#include "platform/scene/UpwardCalls.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class Greeting {
  public:
    virtual ~Greeting() = default;
    virtual const char* Say() const = 0;
};

class Greeter final : public platform::Component, public Greeting {
  public:
    const char* Say() const override { return "component"; }
};

class Plain final : public Greeting {
  public:
    explicit Plain(const char* words) : words_(words) {}
    const char* Say() const override { return words_; }

  private:
    const char* words_;
};

const char* Heard(platform::Engine& engine) {
    const Greeting* greeting = platform::UpwardCalls::To<Greeting>(engine);
    return greeting ? greeting->Say() : "nobody";
}

TEST(UpwardCalls, AnAnswerLastsWhileItsOwnerLivesOrUntilItIsReplacedOrWithdrawn) {
    testing_support::TestEngine test;
    platform::UpwardCalls& calls = test->Service<platform::UpwardCalls>();
    EXPECT_STREQ(Heard(test.engine()), "nobody");

    platform::SceneObject& object = test->scenes().CreateObject("Greeter");
    Greeter& greeter = object.AddComponent<Greeter>();
    calls.Answer<Greeting>(greeter, greeter);
    EXPECT_STREQ(Heard(test.engine()), "component");
    test->scenes().Destroy(object);
    EXPECT_STREQ(Heard(test.engine()), "component") << "destroying waits for the end of the frame";
    test.Step();
    EXPECT_STREQ(Heard(test.engine()), "nobody");

    calls.Answer<Greeting>(std::make_unique<Plain>("handed over"));
    EXPECT_STREQ(Heard(test.engine()), "handed over");
    Plain outside("outside");
    calls.AnswerUntilWithdrawn<Greeting>(outside);
    EXPECT_STREQ(Heard(test.engine()), "outside");
    calls.Withdraw<Greeting>();
    EXPECT_STREQ(Heard(test.engine()), "nobody");
}

}  // namespace

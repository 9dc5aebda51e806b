// The shell keeps out of a run's way: the game flow controller's run events put its main button and the
// start screen's tray away and bring them back, on the real shell template over a scripted platform.

#include "ads/BrelvoxLayerAd.h"
#include "app/shell/ShellOverRun.h"
#include "game/GameManager.h"
#include "game/GameTypes.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TypeRegistry.h"
#include "record/DebriefPanel.h"
#include "record/RecordTypes.h"
#include "shell/ShellTest.h"
#include "shell/ui/BrelvoxButton.h"

#include <gtest/gtest.h>

using Orvanne::Brelvox::BrelvoxLayerAd;
using Orvanne::Brelvox::UI::BrelvoxButton;

namespace {

class ShellOverRunTest : public shell_test::ShellTest {
  protected:
    void SetUp() override {
        RegisterGameTypes(engine().types());
        RegisterRecordTypes(engine().types());
        engine().types().Register<ShellOverRun>("ShellOverRun");
        StartShell(
            R"(, {"name": "Game", "components": [{"type": "GameManager"},)"
            R"( {"type": "ShellOverRun", "game": "/Game", "debrief": "/Debrief"}]},)"
            R"( {"name": "Debrief", "components": [{"type": "TweenPosition"}, {"type": "TweenRotation"},)"
            R"( {"type": "GamePanel"}, {"type": "DebriefPanel"}]})");
        Wait(3.0);  // the shell's intro: the button comes out, the tray opens
    }

    RunEvents& run() { return GameManager::instance(engine())->runEvents; }
    std::string ButtonState() {
        return shell().brelvoxButton->GetComponent<platform::Animator>()->currentState();
    }
    bool TrayOut() {
        return engine().scenes().FindObjectOfType<BrelvoxLayerAd>(true)->sceneObject().activeSelf();
    }
};

TEST_F(ShellOverRunTest, ARunPutsTheButtonAndTheTrayAwayAndItsEndBringsTheButtonBack) {
    ASSERT_EQ(ButtonState(), BrelvoxButton::kAppearState);
    ASSERT_TRUE(TrayOut());
    run().runStarted();
    Wait(0.5);
    EXPECT_EQ(ButtonState(), BrelvoxButton::kDisappearState);
    EXPECT_FALSE(TrayOut());
    run().runEnded(true);
    Wait(0.5);
    EXPECT_EQ(ButtonState(), BrelvoxButton::kAppearState);
    EXPECT_FALSE(TrayOut()) << "the tray belongs to the start screen";
}

// The debrief's header runs along the top of the screen, where the main button stands.
TEST_F(ShellOverRunTest, TheMainButtonStepsAsideWhileTheDebriefIsOpen) {
    run().runStarted();
    run().runEnded(false);
    Wait(0.5);
    ASSERT_EQ(ButtonState(), BrelvoxButton::kAppearState);
    auto* debrief = engine().scenes().FindObjectOfType<DebriefPanel>();
    ASSERT_NE(debrief, nullptr);
    debrief->Show();
    Wait(0.5);
    EXPECT_EQ(ButtonState(), BrelvoxButton::kDisappearState);
    debrief->Hide();
    Wait(0.5);
    EXPECT_EQ(ButtonState(), BrelvoxButton::kAppearState);
}

TEST_F(ShellOverRunTest, ARestartBringsTheTrayBackWithTheStartScreen) {
    run().runStarted();
    Wait(0.5);
    run().restarted();  // from the pause menu, in the middle of the run
    Wait(1.5);
    EXPECT_EQ(ButtonState(), BrelvoxButton::kAppearState);
    EXPECT_TRUE(TrayOut());
}

}  // namespace

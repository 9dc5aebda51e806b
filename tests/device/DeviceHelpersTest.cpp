#include "device/CameraSafeArea.h"
#include "device/DeviceTypes.h"
#include "device/UsageSample.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTypes.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/system/CameraPermissionBridge.h"
#include "platform/system/Screen.h"
#include "platform/system/SystemInfo.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UiTypes.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::TestEngine;

namespace {

class DeviceHelpers : public ::testing::Test {
  protected:
    DeviceHelpers() {
        RegisterUiTypes(test->types());
        RegisterRenderTypes(test->types());
        RegisterDeviceTypes(test->types());
        panel = &test->scenes().CreateObject("PermissionPanel");
        button = &panel->AddComponent<UIButton>();
        text = &panel->AddComponent<TextLabel>();
        sample = &panel->AddComponent<UsageSample>();
        sample->_button = Ref<UIButton>(*button);
        sample->_text = Ref<TextLabel>(*text);
    }

    TestEngine test;
    SceneObject* panel;
    UIButton* button;
    TextLabel* text;
    UsageSample* sample;
};

TEST_F(DeviceHelpers, TheCameraIsFittedToTheSafeAreaBeforeItsFirstFrame) {
    test->Service<Screen>().SetSafeArea(Rect{44.f, 0.f, 1192.f, 700.f});
    SceneObject& object = test->scenes().CreateObject("GameCamera");
    auto& camera = object.AddComponent<Camera>();
    object.AddComponent<CameraSafeArea>();
    test.Step();
    EXPECT_EQ(camera.pixelRect(), (Rect{44.f, 0.f, 1192.f, 700.f}));
    // A later change is not followed.
    test->Service<Screen>().SetSafeArea(std::nullopt);
    test.Step();
    EXPECT_EQ(camera.pixelRect(), (Rect{44.f, 0.f, 1192.f, 700.f}));
}

TEST_F(DeviceHelpers, OnThisDesktopAsOnAndroidNoAnswerComes) {
    sample->VerifyLocationActive();
    test.Step(5);
    EXPECT_EQ(text->text, "Verifying camera permission...");
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(test.log().Texts(), (std::vector<std::string>{"VerifyPermission()"}));
}

TEST_F(DeviceHelpers, OnIosTheAnswerComesBackByNameAndOnlyTrueGrantsAccess) {
    test->Service<SystemInfo>().OverridePlatform(RuntimePlatform::IPhonePlayer);
    std::string answer = "true";
    test->Service<CameraPermissionBridge>().SetNativeSide([&answer] { return answer; });
    sample->VerifyLocationActive();
    EXPECT_EQ(text->text, "You can now use the camera");
    EXPECT_FALSE(button->interactable);
    EXPECT_TRUE(test.log().Contains("Callback.permissionWasGranted = true"));

    for (const std::string refusal : {"false", "True", "true ", ""}) {
        answer = refusal;
        sample->VerifyLocationActive();
        EXPECT_EQ(text->text, "Please active camera access in Settings.") << refusal;
        EXPECT_TRUE(button->interactable);
    }
}

TEST_F(DeviceHelpers, MissingLinksAreReportedAndSkipped) {
    sample->_button = nullptr;
    sample->_text = nullptr;
    sample->VerifyLocationActive();
    sample->SampleCallback("false");
    EXPECT_EQ(test.log().Texts(),
              (std::vector<std::string>{"VerifyPermission()", "Link UI Text in the Inspector.",
                                        "Link UI Button in the Inspector.",
                                        "Callback.permissionWasGranted = false"}));
}

}  // namespace

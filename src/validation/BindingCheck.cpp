#include "validation/BindingCheck.h"

#include "game/GameManager.h"
#include "game/IntroText.h"
#include "motion/GamePanel.h"
#include "motion/TweenSlider.h"
#include "platform/scene/Callback.h"
#include "platform/scene/SceneObject.h"
#include "platform/toolkit/ToolkitButton.h"
#include "platform/toolkit/UITweener.h"
#include "platform/ui/UIButton.h"
#include "score/ScorePanelController.h"
#include "validation/ValidationContext.h"

#include <algorithm>

namespace {

// A callback that reaches `method` on a component of type T: named with its component, or on an
// object that carries one.
template <class T>
bool Calls(const std::vector<platform::Callback>& callbacks, std::string_view method) {
    return std::any_of(callbacks.begin(), callbacks.end(), [method](const platform::Callback& callback) {
        if (callback.method != method) return false;
        if (callback.target) return dynamic_cast<const T*>(callback.target.get()) != nullptr;
        return callback.targetObject && callback.targetObject->GetComponent<T>() != nullptr;
    });
}

std::vector<const std::vector<platform::Callback>*> ClickListsOf(const platform::SceneObject& object,
                                                                 bool below) {
    std::vector<const std::vector<platform::Callback>*> lists;
    const auto buttons = below ? object.GetComponentsInChildren<platform::UIButton>(true)
                               : object.GetComponents<platform::UIButton>();
    for (const platform::UIButton* button : buttons)
        lists.push_back(&button->onClick.bindings);
    const auto toolkitButtons = below ? object.GetComponentsInChildren<platform::ToolkitButton>(true)
                                      : object.GetComponents<platform::ToolkitButton>();
    for (const platform::ToolkitButton* button : toolkitButtons)
        lists.push_back(&button->onClick);
    return lists;
}

}  // namespace

template <class T>
bool BindingCheck::ControlCalls(const platform::SceneObject& object, std::string_view method, bool below) {
    const auto lists = ClickListsOf(object, below);
    return std::any_of(lists.begin(), lists.end(),
                       [method](const auto* list) { return Calls<T>(*list, method); });
}

void BindingCheck::Run(ValidationContext& context) const {
    if (context.gameManager) {
        CheckTimer(context);
        CheckControllerControls(context);
    }
    if (context.mainScene) CheckIntroPages(context, *context.mainScene);
}

void BindingCheck::CheckTimer(ValidationContext& context) {
    const TweenSlider* timer = context.gameManager->gameTimerSliderTween.get();
    if (!timer) return;
    const ContentDocument& scene = *context.mainScene;
    if (!Calls<GameManager>(timer->onFinished, "TimerRanOut"))
        context.problems.Add(scene.At(*timer, "onFinished"), "does not call TimerRanOut on the GameManager");
    // Played in reverse, the tweener runs from `to` down to `from`.
    if (timer->to != 1.f || timer->from != 0.f)
        context.problems.Add(
            scene.At(*timer, "from"),
            "from " + std::to_string(timer->from) + " to " + std::to_string(timer->to) +
                ": played in reverse the timer must run the slider from full (to = 1) to empty (from = 0)");
    if (timer->ignoreTimeScale)
        context.problems.Add(scene.At(*timer, "ignoreTimeScale"),
                             "is set, so pause would not stop the timer");
}

void BindingCheck::CheckControllerControls(ValidationContext& context) {
    const GameManager& manager = *context.gameManager;
    ProblemList& problems = context.problems;
    struct Expected {
        const char* field;
        const platform::SceneObject* object;
        const char* method;
        bool below;  // a control anywhere in the panel, or on the referenced object itself
    };
    const auto objectOf = [](const auto& reference) -> const platform::SceneObject* {
        return reference ? &reference->sceneObject() : nullptr;
    };
    const Expected expected[] = {
        {"startButton", objectOf(manager.startButton), "StartButton_OnClick", false},
        {"nextBtn", objectOf(manager.nextBtn), "TapNextBtn", false},
        {"scorePanelController", objectOf(manager.scorePanelController), "TapNextBtn", true},
        {"pauseButtonTween", objectOf(manager.pauseButtonTween), "PauseButton_OnTap", false},
        {"pausedPanel", objectOf(manager.pausedPanel), "PauseButton_OnTap", true},
        {"pausedPanel", objectOf(manager.pausedPanel), "ResetButton_PauseMenu_OnTap", true},
        {"hintPanel", objectOf(manager.hintPanel), "EndHintPanel", true},
    };
    for (const Expected& control : expected) {
        if (!control.object) continue;  // the reference check reports it
        if (!ControlCalls<GameManager>(*control.object, control.method, control.below))
            problems.Add(context.ManagerAt(control.field),
                         control.below ? "no control in '" + control.object->Path() + "' calls " +
                                             control.method + " on the GameManager"
                                       : "the control '" + control.object->Path() + "' does not call " +
                                             control.method + " on the GameManager");
    }
}

void BindingCheck::CheckIntroPages(ValidationContext& context, const ContentDocument& scene) {
    for (const IntroText* intro : scene.Find<IntroText>()) {
        const std::vector<const std::vector<platform::Callback>*> lists =
            ClickListsOf(intro->sceneObject(), true);
        const bool turnsPages = std::any_of(lists.begin(), lists.end(), [intro](const auto* list) {
            return std::any_of(list->begin(), list->end(), [intro](const platform::Callback& callback) {
                return callback.method == "ClickNext" &&
                       (callback.target.get() == intro ||
                        (!callback.target && callback.targetObject.get() == &intro->sceneObject()));
            });
        });
        if (!turnsPages)
            context.problems.Add(scene.At(*intro, {}), "no control in its panel calls ClickNext on it");
    }
}

#include "motion/GamePanel.h"

#include "motion/ImageRandomizer.h"
#include "motion/TweenExtensions.h"
#include "platform/scene/SceneObject.h"
#include "platform/toolkit/TweenPosition.h"
#include "platform/toolkit/TweenRotation.h"

using namespace platform;

void GamePanel::OnCreate() {
    tweenPos = Ref<TweenPosition>(GetComponent<TweenPosition>());
    tweenRot = Ref<TweenRotation>(GetComponent<TweenRotation>());
}

void GamePanel::Show() {
    if (ImageRandomizer* pictures = randomizer.get()) pictures->PickRandomImage();
    transform().SetLocalRotation(Quaternion::identity());
    if (TweenPosition* slide = tweenPos.get()) {
        slide->from = Vector3(0.f, static_cast<float>(topPos_Y), 0.f);
        slide->to = Vector3(0.f, 0.f, 0.f);
        TweenExtensions::PlayForward_FromBeginning(*slide);
    }
    // The backdrop comes at once: what it covers must not show while the panel slides in.
    if (SceneObject* cover = backdrop.get()) cover->SetActive(true);
    isActive = true;
}

void GamePanel::Hide() {
    // A panel that is not shown stays where it waits: dropping it from its anchor would sweep it, tilted,
    // across the screen.
    if (!isActive) return;
    if (TweenPosition* slide = tweenPos.get()) {
        slide->from = Vector3(0.f, 0.f, 0.f);
        slide->to = Vector3(0.f, static_cast<float>(bottomPos_Y), 0.f);
        TweenExtensions::PlayForward_FromBeginning(*slide);
    }
    TweenExtensions::PlayForward_FromBeginning(tweenRot);
    if (SceneObject* cover = backdrop.get()) cover->SetActive(false);
    isActive = false;
}

void GamePanel::Describe(TypeBuilder<GamePanel>& type) {
    type.Field("topPos_Y", &GamePanel::topPos_Y)
        .Field("bottomPos_Y", &GamePanel::bottomPos_Y)
        .Field("rotAmount", &GamePanel::rotAmount)
        .Field("isActive", &GamePanel::isActive)
        .Field("randomizer", &GamePanel::randomizer)
        .Field("backdrop", &GamePanel::backdrop)
        .Method("Show", &GamePanel::Show)
        .Method("Hide", &GamePanel::Hide);
}

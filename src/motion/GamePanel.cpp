#include "motion/GamePanel.h"

#include "motion/ImageRandomizer.h"
#include "motion/TweenExtensions.h"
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
    isActive = true;
}

void GamePanel::Hide() {
    if (TweenPosition* slide = tweenPos.get()) {
        slide->from = Vector3(0.f, 0.f, 0.f);
        slide->to = Vector3(0.f, static_cast<float>(bottomPos_Y), 0.f);
        TweenExtensions::PlayForward_FromBeginning(*slide);
    }
    TweenExtensions::PlayForward_FromBeginning(tweenRot);
    isActive = false;
}

void GamePanel::Describe(TypeBuilder<GamePanel>& type) {
    type.Field("topPos_Y", &GamePanel::topPos_Y)
        .Field("bottomPos_Y", &GamePanel::bottomPos_Y)
        .Field("rotAmount", &GamePanel::rotAmount)
        .Field("isActive", &GamePanel::isActive)
        .Field("randomizer", &GamePanel::randomizer)
        .Method("Show", &GamePanel::Show)
        .Method("Hide", &GamePanel::Hide);
}

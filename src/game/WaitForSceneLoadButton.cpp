#include "game/WaitForSceneLoadButton.h"

#include "game/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"

using namespace platform;

void WaitForSceneLoadButton::OnStart() {
    i = Ref<UIImage>(GetComponent<UIImage>());
    b = Ref<UIButton>(GetComponent<UIButton>());
    loadAnimation = Ref<Animator>(sceneObject().GetComponentInChildren<Animator>(true));
    if (i) mainSprite = i->overrideSprite;
}

void WaitForSceneLoadButton::Update() {
    const GameManager* manager = GameManager::instance(engine());
    if (manager && manager->waitingOnLoad) {
        ShowLoading();
    } else {
        ShowReady();
    }
}

void WaitForSceneLoadButton::ShowLoading() {
    if (Animator* animation = loadAnimation.get()) {
        animation->SetEnabled(true);
        // Played once on entering, so the loading animation runs on instead of restarting every frame.
        if (!animation->IsInState(kLoadState)) animation->Play(kLoadState);
    }
    if (UIImage* indicator = childImage.get()) indicator->SetEnabled(true);
    if (UIButton* button = b.get()) button->interactable = false;
    if (UIImage* image = i.get()) image->overrideSprite = altSprite;
}

void WaitForSceneLoadButton::ShowReady() {
    if (UIImage* indicator = childImage.get()) indicator->SetEnabled(false);
    if (UIButton* button = b.get()) button->interactable = true;
    if (Animator* animation = loadAnimation.get()) {
        if (!animation->IsInState(kIdleState)) animation->Play(kIdleState);
        animation->SetEnabled(false);
    }
    if (UIImage* image = i.get()) image->overrideSprite = mainSprite;
}

void WaitForSceneLoadButton::Describe(TypeBuilder<WaitForSceneLoadButton>& type) {
    type.Field("altSprite", &WaitForSceneLoadButton::altSprite)
        .Field("childImage", &WaitForSceneLoadButton::childImage);
}

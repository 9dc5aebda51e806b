#include "motion/SetActive.h"

#include "platform/scene/SceneObject.h"

void SetActive::True() {
    sceneObject().SetActive(true);
}

void SetActive::False() {
    sceneObject().SetActive(false);
}

void SetActive::Toggle() {
    sceneObject().SetActive(!sceneObject().activeSelf());
}

void SetActive::Describe(platform::TypeBuilder<SetActive>& type) {
    type.Method("True", &SetActive::True)
        .Method("False", &SetActive::False)
        .Method("Toggle", &SetActive::Toggle);
}

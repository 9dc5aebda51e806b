#include "game/FitSceneView.h"

#include "platform/render/Camera.h"

#include <algorithm>

using namespace platform;

void FitSceneView::OnCreate() {
    camera_ = Ref<Camera>(GetComponent<Camera>());
    Fit();
}

void FitSceneView::Fit() {
    Camera* camera = camera_.get();
    if (!camera || width <= 0.f || height <= 0.f) return;
    const float aspect = camera->aspect();
    if (aspect <= 0.f) return;
    const float toShowHeight = height * 0.5f;
    const float toShowWidth = width * 0.5f / aspect;
    camera->orthographicSize =
        cover ? std::min(toShowHeight, toShowWidth) : std::max(toShowHeight, toShowWidth);
}

void FitSceneView::Describe(TypeBuilder<FitSceneView>& type) {
    type.Field("width", &FitSceneView::width)
        .Field("height", &FitSceneView::height)
        .Field("cover", &FitSceneView::cover);
}

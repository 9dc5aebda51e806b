#include "platform/touch/PointerHitTester.h"

#include "platform/math/Affine2D.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderRegistry.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Prefetch.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/LayoutRectangle.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIGraphic.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRegistry.h"
#include "platform/ui/WidgetGroup.h"

#include <algorithm>
#include <limits>

namespace platform {

namespace {

// Sibling indices from the canvas down to the object: comparing two paths compares drawing order.
std::vector<int> PathBelow(const SceneObject& object, const SceneObject& root) {
    std::vector<int> path;
    for (const SceneObject* o = &object; o && o != &root; o = o->parent())
        path.push_back(o->transform().GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

constexpr std::size_t kGraphicsAhead = 8;
constexpr std::size_t kMatricesAhead = 4;

bool Inside(const SceneObject& object, const Rect& rect, Vector2 canvasPoint) {
    return Affine2D::FromMatrix(object.transform().localToWorldMatrix()).Hits(rect, canvasPoint);
}

}  // namespace

Vector2 PointerHitTester::CanvasPoint(UICanvas& canvas, Vector2 screen) {
    for (const auto& [known, point] : canvasPoints_) {
        if (known == &canvas) return point;
    }
    const Vector2 point = canvas.ScreenToCanvas(screen);
    canvasPoints_.emplace_back(&canvas, point);
    return point;
}

PointerHit PointerHitTester::Test(Vector2 screen) {
    PointerHit hit;
    bool answered = false;
    if (TestDrawn(screen, hit, answered)) return hit;
    if (!answered) {
        UiLayout::EnsureCurrent(engine_);
        if (TestUi(screen, hit)) return hit;
    }
    if (TestWorld(screen, hit)) return hit;
    return {};
}

bool PointerHitTester::TestDrawn(Vector2 screen, PointerHit& hit, bool& answered) {
    const UiHitBoxes& drawn = engine_.Service<UiRegistry>().hitBoxes();
    // The last frame's boxes serve the input of the frame after it.
    answered = drawn.frame && *drawn.frame + 1 >= engine_.time().frameCount();
    if (!answered) return false;
    const Vector2 device{screen.x, drawn.deviceHeight - screen.y};
    for (auto box = drawn.boxes.rbegin(); box != drawn.boxes.rend(); ++box) {
        if (!box->catches || (box->clip && !box->clip->Contains(device))) continue;
        if (!box->toDevice.Hits(box->rect, device)) continue;
        SceneObject* object = box->object.get();
        if (!object || !object->activeInHierarchy() || !box->canvas) continue;
        hit.object = box->object;
        hit.canvas = box->canvas;
        hit.hasCollider = box->collider || object->GetComponent<Collider>() != nullptr;
        return true;
    }
    return false;
}

bool PointerHitTester::LetsThrough(const Candidate& candidate, Vector2 canvasPoint) const {
    if (!WidgetGroup::EffectOn(*candidate.object).catchesPointerInput) return true;
    for (const SceneObject* o = candidate.object->parent(); o; o = o->parent()) {
        const ScrollView* scroll = o->GetComponent<ScrollView>();
        if (!scroll || !scroll->clipsContent || !scroll->enabled()) continue;
        const LayoutRectangle* layout = o->GetComponent<LayoutRectangle>();
        if (layout && !Inside(*o, layout->rect(), canvasPoint)) return true;
    }
    return false;
}

bool PointerHitTester::TestUi(Vector2 screen, PointerHit& hit) {
    candidates_.clear();
    canvasPoints_.clear();
    UiRegistry& registry = engine_.Service<UiRegistry>();
    const unsigned version = registry.layoutVersion();
    const std::vector<UIGraphic*>& graphics = registry.graphics().items();
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        // The graphics lie wherever the heap put them: ask for the next ones before they are needed.
        if (i + kGraphicsAhead < graphics.size()) Prefetch(graphics[i + kGraphicsAhead], sizeof(UIImage));
        if (i + kMatricesAhead < graphics.size()) {
            Prefetch(&graphics[i + kMatricesAhead]->transform(), sizeof(Transform));
        }
        UIGraphic* graphic = graphics[i];
        if (!graphic->catchesPointerInput) continue;
        UICanvas* canvas = graphic->canvas();
        if (!canvas || !canvas->isActiveAndEnabled()) continue;
        if (Inside(graphic->sceneObject(), graphic->RectAt(version), CanvasPoint(*canvas, screen))) {
            candidates_.push_back({&graphic->sceneObject(), canvas, false, {}});
        }
    }
    for (Collider* collider : engine_.Service<PhysicsRegistry>().colliders().items()) {
        UICanvas* canvas = collider->sceneObject().GetComponentInParent<UICanvas>();
        if (!canvas || !canvas->isActiveAndEnabled()) continue;
        if (Inside(collider->sceneObject(), collider->localRect(), CanvasPoint(*canvas, screen))) {
            candidates_.push_back({&collider->sceneObject(), canvas, true, {}});
        }
    }
    if (candidates_.empty()) return false;
    for (Candidate& candidate : candidates_)
        candidate.path = PathBelow(*candidate.object, candidate.canvas->sceneObject());
    std::stable_sort(candidates_.begin(), candidates_.end(), [](const Candidate& a, const Candidate& b) {
        if (a.canvas->sortingOrder() != b.canvas->sortingOrder())
            return a.canvas->sortingOrder() > b.canvas->sortingOrder();
        return a.path > b.path;
    });
    for (const Candidate& candidate : candidates_) {
        if (LetsThrough(candidate, CanvasPoint(*candidate.canvas, screen))) continue;
        hit.object = Ref<SceneObject>(*candidate.object);
        hit.canvas = Ref<UICanvas>(*candidate.canvas);
        // A graphic and a collider on one object: the toolkit hears of it either way.
        hit.hasCollider = candidate.collider || candidate.object->GetComponent<Collider>() != nullptr;
        return true;
    }
    return false;
}

bool PointerHitTester::TestWorld(Vector2 screen, PointerHit& hit) {
    std::vector<Camera*> cameras = engine_.Service<RenderRegistry>().camerasByDepth();
    std::vector<Collider*> colliders;
    for (Collider* collider : engine_.Service<PhysicsRegistry>().colliders().items()) {
        if (!collider->sceneObject().GetComponentInParent<UICanvas>()) colliders.push_back(collider);
    }
    if (colliders.empty()) return false;
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        Camera& camera = **it;
        if (!camera.SeesScreenPoint(screen)) continue;
        const Ray ray = camera.ScreenPointToRay(screen);
        const float reach = camera.farClipPlane - camera.nearClipPlane;
        Collider* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (Collider* collider : colliders) {
            if (!camera.Draws(collider->sceneObject())) continue;
            float t = 0.f;
            if (collider->Raycast(ray, t) && t <= reach && t < best) {
                best = t;
                nearest = collider;
            }
        }
        if (nearest) {
            hit.object = Ref<SceneObject>(nearest->sceneObject());
            hit.camera = Ref<Camera>(camera);
            hit.hasCollider = true;
            return true;
        }
    }
    return false;
}

}  // namespace platform

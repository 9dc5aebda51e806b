/*
 * Copies the sprites and tap areas of a live minigame into plain rectangles and later paints them
 * into small textures. Of gathers everything in one pass: world sprites go through WorldFrame into
 * view pixels, plan images through RectIn into the same pixels, and tap areas are stored by part
 * name. Plan and Scene then hand their own list of layers to Draw, which scales it to the wanted
 * size and adds the marks. Both lists and the tap areas share one view size, so a single stored
 * area serves for marking either picture.
 */
#include "record/SitePicture.h"

#include "game/FitSceneView.h"
#include "game/IssuePart.h"
#include "game/OrderedButtonBase.h"
#include "game/OrderedTapsMinigame.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenPicture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/toolkit/TweenPosition.h"
#include "platform/ui/LayoutRectangle.h"
#include "platform/ui/UIImage.h"

#include <algorithm>
#include <optional>

using namespace platform;

namespace {

const Color kBackground{0.12f, 0.15f, 0.17f, 1.f};
const Color kRing{1.f, 0.84f, 0.f, 1.f};
const Color kRingEdge{0.1f, 0.1f, 0.1f, 1.f};
const Color kCross{0.86f, 0.12f, 0.12f, 1.f};

// Where the world maps into the view: its centre and the pixels in a world unit.
struct WorldFrame {
    Vector2 centre;
    float pixelsPerUnit = 100.f;
    Vector2 size;

    Vector2 ToView(const Vector3& world) const {
        // World y points up and view y down, hence the minus. In a view of 800 x 600 centred on
        // (0, 0) at 100 pixels a unit, world (1, 2) lands on (500, 100).
        return {size.x * 0.5f + (world.x - centre.x) * pixelsPerUnit,
                size.y * 0.5f - (world.y - centre.y) * pixelsPerUnit};
    }
};

void AddSprites(const SceneObject& root, const WorldFrame& frame,
                std::vector<std::pair<int, SitePicture::Layer>>& out) {
    for (const SpriteRenderer* renderer : root.GetComponentsInChildren<SpriteRenderer>()) {
        const Sprite* sprite = renderer->sprite.get();
        if (!sprite || !renderer->enabled() || !renderer->sceneObject().activeInHierarchy()) continue;
        const Transform& at = renderer->transform();
        const Vector3 scale = at.lossyScale();
        // Image pixels become world units, then view pixels: 200 wide at 100 a unit, scaled by 1.5
        // and seen at 50 pixels a unit, gives 150.
        const float w = sprite->rect().width / sprite->pixelsPerUnit() * scale.x * frame.pixelsPerUnit;
        const float h = sprite->rect().height / sprite->pixelsPerUnit() * scale.y * frame.pixelsPerUnit;
        const Vector2 pivot = frame.ToView(at.position());
        // The pivot's height is counted from the bottom of the sprite, but the area starts at its
        // top: a pivot of 0 puts the top a full height above the point.
        const Rect area{pivot.x - sprite->pivot().x * w, pivot.y - (1.f - sprite->pivot().y) * h, w, h};
        // The site goes on beyond the view on wide screens; the picture is of the view.
        if (area.x >= frame.size.x || area.y >= frame.size.y || area.x + w <= 0 || area.y + h <= 0) continue;
        // A sprite that sticks out sideways by more than one pixel is left out whole, not cut. In
        // a view 800 wide, one from 700 to 820 goes and one ending at 800.5 stays.
        if (area.x < -1.f || area.x + w > frame.size.x + 1.f) continue;
        out.push_back({renderer->sortingOrder, {renderer->sprite, area}});
    }
}

// The element's rectangle in the frame of `root`, a rectangle above it.
std::optional<Rect> RectIn(const SceneObject& object, const SceneObject& root) {
    const auto* own = object.GetComponent<LayoutRectangle>();
    if (!own) return std::nullopt;
    Vector2 offset;
    // Adds up the local positions from the element to just below the root. Scale and rotation are
    // not counted, so the result holds for elements that have neither.
    for (const SceneObject* at = &object; at && at != &root; at = at->parent()) {
        const Vector3 local = at->transform().localPosition();
        offset += Vector2{local.x, local.y};
    }
    const Rect& rect = own->rect();
    return Rect{rect.x + offset.x, rect.y + offset.y, rect.width, rect.height};
}

void AddPlanImages(const SceneObject& object, const SceneObject& root, const Rect& frame,
                   std::vector<SitePicture::Layer>& out) {
    // An inactive object ends the descent here, and its children are skipped with it.
    if (!object.activeInHierarchy()) return;
    const auto* image = object.GetComponent<UIImage>();
    if (image && image->enabled() && image->activeSprite()) {
        // The top edge is measured from the frame's top: with a frame 400 high starting at y -200,
        // an element at y 100 and 50 high gets 400 - 300 - 50 = 50.
        if (const auto rect = RectIn(object, root)) {
            // Up is down in the view's pixels.
            out.push_back({image->activeSprite(),
                           {rect->x - frame.x, frame.height - (rect->y - frame.y) - rect->height, rect->width,
                            rect->height}});
        }
    }
    // Parents are added before their children and siblings in order, so later layers are painted
    // over earlier ones, as the hierarchy stacks them.
    const Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i)
        AddPlanImages(t.GetChild(i).sceneObject(), root, frame, out);
}

}  // namespace

SitePicture SitePicture::Of(const OrderedTapsMinigame& minigame, const SceneObject* underlay) {
    SitePicture picture;
    WorldFrame frame;
    const Camera* camera = minigame.gameCamera.get();
    const auto* fit = camera ? camera->GetComponent<FitSceneView>() : nullptr;
    const SceneObject* planRoot = minigame.planTween ? &minigame.planTween->sceneObject() : nullptr;
    const auto* planRect = planRoot ? planRoot->GetComponent<LayoutRectangle>() : nullptr;
    // Without the view's width or the plan's rectangle there is no scale. The picture returned has
    // no layers, and Draw answers that with null.
    if (!fit || !planRect) return picture;
    picture.size_ = planRect->rect().size();
    frame.size = picture.size_;
    // The plan's rectangle sets the view's size in pixels and the fitted width its extent in world
    // units: 800 pixels over 16 units give 50.
    frame.pixelsPerUnit = picture.size_.x / fit->width;
    const Vector3 eye = camera->transform().position();
    frame.centre = {eye.x, eye.y};

    std::vector<std::pair<int, Layer>> sprites;
    if (underlay && underlay->activeInHierarchy()) AddSprites(*underlay, frame, sprites);
    AddSprites(minigame.sceneObject(), frame, sprites);
    // The sort must be stable: the underlay was added first, so at an equal sorting order it stays
    // beneath the minigame's sprites.
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [order, layer] : sprites)
        picture.scene_.push_back(std::move(layer));

    AddPlanImages(*planRoot, *planRoot, planRect->rect(), picture.plan_);

    for (const Ref<IssuePart>& part : minigame.issueParts) {
        const IssuePart* shown = part.get();
        const Transform* point = shown ? shown->transform().Find("TapPoint") : nullptr;
        const auto* button =
            shown && shown->button ? shown->button->GetComponent<LayoutRectangle>() : nullptr;
        const auto* area = shown && shown->button && shown->button->sceneObject().parent()
                               ? shown->button->sceneObject().parent()->GetComponent<LayoutRectangle>()
                               : nullptr;
        // The rectangle around the button is preferred, and the button's own serves only when its
        // parent has none.
        const LayoutRectangle* tap = area ? area : button;
        if (!point || !tap) continue;
        const Vector2 centre = frame.ToView(point->position());
        const Vector2 size = tap->sizeDelta();
        // The area is centred on the tap point: centre (500, 100) and size 80 x 60 give x 460, y
        // 70. Names are the keys, so of two parts with one name the later counts.
        picture.taps_[shown->name()] = {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
    }
    return picture;
}

AssetPtr<Texture> SitePicture::Plan(int width, int height, const std::string& ringed) const {
    return Draw(plan_, width, height, ringed, {});
}

AssetPtr<Texture> SitePicture::Scene(int width, int height, const std::string& ringed,
                                     const std::string& tapped) const {
    return Draw(scene_, width, height, ringed, tapped);
}

AssetPtr<Texture> SitePicture::Draw(const std::vector<Layer>& layers, int width, int height,
                                    const std::string& ringed, const std::string& tapped) const {
    // Also keeps the divisions below from a zero size. The layers' sprites can be used unchecked,
    // since only those with a sprite were added.
    if (layers.empty() || size_.x <= 0 || size_.y <= 0) return nullptr;
    // A run that draws nothing measures its images and keeps no pixels: there is nothing to draw again.
    for (const Layer& layer : layers)
        if (!layer.sprite->texture() || layer.sprite->texture()->pixels().empty()) return nullptr;
    auto made = OffscreenPicture::Create(width, height, kBackground);
    if (!made) return nullptr;
    OffscreenPicture& picture = *made;
    // Each axis has its own factor, so a target of another shape stretches the picture. From 800 x
    // 600 to 200 x 150 both are 0.25, and an 80 x 60 area becomes 20 x 15.
    const float sx = static_cast<float>(width) / size_.x, sy = static_cast<float>(height) / size_.y;
    const auto scaled = [sx, sy](const Rect& r) {
        return Rect{r.x * sx, r.y * sy, r.width * sx, r.height * sy};
    };
    for (const Layer& layer : layers)
        picture.Draw(layer.sprite->texture(), layer.sprite->rect(), scaled(layer.area));
    if (const auto found = taps_.find(ringed); found != taps_.end()) {
        const Rect ring = scaled(found->second);
        // Added after scaling, so the gap around the part stays the same at any picture size.
        const float pad = 4.f;
        const Rect around{ring.x - pad, ring.y - pad, ring.width + 2 * pad, ring.height + 2 * pad};
        // The dark ring goes first and a thinner bright one over it, which leaves a dark edge; the
        // cross below is layered the same way.
        picture.Ellipse(around, 5.f, kRingEdge);
        picture.Ellipse(around, 3.f, kRing);
    }
    // A tap on the ringed part gets no cross, as the ring marks it already. An unknown name finds
    // no area and draws nothing.
    if (const auto found = taps_.find(tapped); found != taps_.end() && tapped != ringed) {
        const Rect at = scaled(found->second);
        const Vector2 centre{at.x + at.width * 0.5f, at.y + at.height * 0.5f};
        // 60 percent of the shorter side, kept between 14 and 40: an area of 20 x 15 gives 9 and
        // so 14, one of 100 x 80 gives 48 and so 40.
        const float size = std::clamp(std::min(at.width, at.height) * 0.6f, 14.f, 40.f);
        picture.Cross(centre, size, 6.f, kRingEdge);
        picture.Cross(centre, size, 4.f, kCross);
    }
    auto texture = picture.Finish();
    return texture ? *texture : nullptr;
}

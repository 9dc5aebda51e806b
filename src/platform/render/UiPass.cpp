#include "platform/render/UiPass.h"

#include "platform/assets/Assets.h"
#include "platform/assets/Sprite.h"
#include "platform/physics/Collider.h"
#include "platform/render/DeviceProjection.h"
#include "platform/render/FontData.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/QuadDrawer.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Screen.h"
#include "platform/toolkit/ToolkitPanel.h"
#include "platform/toolkit/ToolkitSprite.h"
#include "platform/ui/LayoutRectangle.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextOutline.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRegistry.h"
#include "platform/ui/WidgetGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

Color Faded(Color color, const Color& tint, float alpha) {
    color = color * tint;
    color.a *= alpha;
    return color;
}

// The sprite's rectangle in its texture's pixels, origin at the top left.
Rect SourceOf(const Sprite& sprite) {
    const Rect& r = sprite.rect();
    const float height = sprite.texture() ? static_cast<float>(sprite.texture()->height()) : r.height;
    return {r.x, height - r.y - r.height, r.width, r.height};
}

Rect KeepAspect(const Rect& local, const Rect& source) {
    if (source.width <= 0.f || source.height <= 0.f || local.height == 0.f) return local;
    const float want = source.width / source.height;
    if (local.width / local.height > want) {
        const float width = local.height * want;
        return {local.x + (local.width - width) * 0.5f, local.y, width, local.height};
    }
    const float height = local.width / want;
    return {local.x, local.y + (local.height - height) * 0.5f, local.width, height};
}

std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    const float x0 = std::max(a->x, b.x);
    const float y0 = std::max(a->y, b.y);
    const float x1 = std::min(a->x + a->width, b.x + b.width);
    const float y1 = std::min(a->y + a->height, b.y + b.height);
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// The device-space box around a rectangle of a frame.
Rect BoundsOnDevice(const Rect& local, const Affine2D& toDevice) {
    const Vector2 corners[4] = {toDevice.Apply({local.x, local.y}),
                                toDevice.Apply({local.x + local.width, local.y}),
                                toDevice.Apply({local.x + local.width, local.y + local.height}),
                                toDevice.Apply({local.x, local.y + local.height})};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vector2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

int LineAlignment(TextAnchor anchor) {
    return static_cast<int>(anchor) % 3;
}

}  // namespace

void UiPass::Draw() {
    UiLayout::Run(engine_);
    UiRegistry& registry = engine_.Service<UiRegistry>();
    const Screen& screen = engine_.Service<Screen>();
    screenCentre_ = {static_cast<float>(screen.width()) * 0.5f, static_cast<float>(screen.height()) * 0.5f};
    screenHeight_ = static_cast<float>(screen.height());
    hitBoxes_ = &registry.hitBoxes();
    hitBoxes_->boxes.clear();
    hitBoxes_->frame = engine_.time().frameCount();
    hitBoxes_->deviceHeight = screenHeight_;
    std::vector<UICanvas*> canvases = registry.canvases().items();
    std::stable_sort(canvases.begin(), canvases.end(), [](const UICanvas* a, const UICanvas* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    for (UICanvas* canvas : canvases)
        DrawCanvas(*canvas);
    device_.SetClip(std::nullopt);
}

void UiPass::DrawCanvas(UICanvas& canvas) {
    canvas_ = &canvas;
    scale_ = canvas.scaleFactor();
    clip_.reset();
    device_.SetClip(std::nullopt);
    Visit(canvas.sceneObject(), {});
}

void UiPass::Visit(SceneObject& object, Inherited inherited) {
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
        Component* c = component.get();
        if (!c->enabled()) continue;
        if (auto* group = dynamic_cast<WidgetGroup*>(c)) {
            inherited.groupAlpha = (group->ignoreParentGroups ? 1.f : inherited.groupAlpha) * group->alpha;
            inherited.catches =
                (group->ignoreParentGroups || inherited.catches) && group->catchesPointerInput;
        } else if (auto* panel = dynamic_cast<ToolkitPanel*>(c)) {
            inherited.toolkitAlpha *= panel->alpha;
        }
    }

    const Affine2D canvasFrame = Affine2D::FromMatrix(object.transform().localToWorldMatrix());
    const Affine2D toScreen{canvasFrame.a * scale_,
                            canvasFrame.b * scale_,
                            canvasFrame.c * scale_,
                            canvasFrame.d * scale_,
                            screenCentre_.x + canvasFrame.tx * scale_,
                            screenCentre_.y + canvasFrame.ty * scale_};
    const Affine2D toDevice = DeviceProjection{screenHeight_}.Compose(toScreen);
    RecordHitBoxes(object, toDevice, inherited);
    // What cannot be seen is not drawn, but it may still catch the pointer (a transparent fader, say).
    if (inherited.groupAlpha <= 0.f || inherited.toolkitAlpha <= 0.f) {
        const Transform& t = object.transform();
        for (int i = 0; i < t.childCount(); ++i)
            Visit(t.GetChild(i).sceneObject(), inherited);
        return;
    }
    if (clip_ != inherited.clip) {
        clip_ = inherited.clip;
        device_.SetClip(clip_);
    }

    QuadDrawer draw(device_);
    const float alpha = inherited.groupAlpha;
    for (const auto& component : object.components()) {
        Component* c = component.get();
        if (!c->enabled()) continue;
        if (auto* image = dynamic_cast<UIImage*>(c)) {
            const AssetPtr<Sprite>& sprite = image->activeSprite();
            const Rect source = sprite ? SourceOf(*sprite) : Rect{};
            const Rect local =
                image->preserveAspect && sprite ? KeepAspect(image->rect(), source) : image->rect();
            const AssetPtr<Texture> texture = sprite ? sprite->texture() : nullptr;
            const Color color = Faded(image->color, image->tint(), alpha);
            if (image->type == UIImage::Type::Filled) {
                draw.Filled(texture, source, local, toDevice, color, image->fillMethod, image->fillAmount,
                            false);
            } else {
                draw.Image(texture, source, local, toDevice, color);
            }
        } else if (auto* raw = dynamic_cast<RawImage*>(c)) {
            const AssetPtr<Texture>& texture = raw->texture;
            const float tw = texture ? static_cast<float>(texture->width()) : 0.f;
            const float th = texture ? static_cast<float>(texture->height()) : 0.f;
            const Rect& uv = raw->uvRect;
            const Rect source{uv.x * tw, (1.f - uv.y - uv.height) * th, uv.width * tw, uv.height * th};
            draw.Image(texture, source, raw->rect(), toDevice, Faded(raw->color, raw->tint(), alpha));
        } else if (auto* sprite = dynamic_cast<ToolkitSprite*>(c)) {
            inherited.toolkitAlpha *= sprite->alpha();
            if (!sprite->sprite) continue;
            const Rect source = SourceOf(*sprite->sprite);
            Color color = sprite->color * sprite->tint();
            color.a = inherited.toolkitAlpha * alpha;
            if (sprite->type == ToolkitSprite::Type::Filled) {
                draw.Filled(sprite->sprite->texture(), source, sprite->localRect(), toDevice, color,
                            sprite->fillDirection, sprite->fillAmount(), sprite->invert);
            } else {
                draw.Image(sprite->sprite->texture(), source, sprite->localRect(), toDevice, color);
            }
        } else if (auto* widget = dynamic_cast<ToolkitWidget*>(c)) {
            inherited.toolkitAlpha *= widget->alpha();
        } else if (auto* label = dynamic_cast<TextLabel*>(c)) {
            DrawText(*label, toDevice, alpha);
        } else if (auto* scroll = dynamic_cast<ScrollView*>(c)) {
            const LayoutRectangle* layout = object.GetComponent<LayoutRectangle>();
            if (scroll->clipsContent && layout)
                inherited.clip = Intersect(inherited.clip, BoundsOnDevice(layout->rect(), toDevice));
        }
    }

    const Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i)
        Visit(t.GetChild(i).sceneObject(), inherited);
}

void UiPass::RecordHitBoxes(SceneObject& object, const Affine2D& toDevice, const Inherited& inherited) {
    for (const auto& component : object.components()) {
        Component* c = component.get();
        if (!c->enabled()) continue;
        if (const auto* graphic = dynamic_cast<const UIGraphic*>(c)) {
            if (!graphic->catchesPointerInput) continue;
            hitBoxes_->boxes.push_back({Ref<SceneObject>(object), Ref<UICanvas>(canvas_), toDevice,
                                        graphic->rect(), inherited.clip, inherited.catches, false});
        } else if (const auto* collider = dynamic_cast<const Collider*>(c)) {
            hitBoxes_->boxes.push_back({Ref<SceneObject>(object), Ref<UICanvas>(canvas_), toDevice,
                                        collider->localRect(), inherited.clip, inherited.catches, true});
        }
    }
}

AssetPtr<FontData> UiPass::FontAt(const std::string& path) {
    // A missing font is looked for (and reported) once, not at every frame.
    auto found = fonts_.find(path);
    if (found == fonts_.end()) found = fonts_.emplace(path, engine_.assets().Load<FontData>(path)).first;
    return found->second;
}

void UiPass::DrawText(const TextLabel& label, const Affine2D& toDevice, float alpha) {
    if (label.text.empty()) return;
    TextRequest request;
    request.font = FontAt(label.font.empty() ? TextLabel::kDefaultFont : label.font);
    request.pixelSize =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(label.fontSize) * scale_)));
    request.style = label.fontStyle;
    request.text = label.text;
    const Rect area = label.rect();
    request.wrapWidth = label.wrap ? std::max(1, static_cast<int>(std::floor(area.width * scale_))) : 0;
    request.lineAlignment = LineAlignment(label.alignment);
    const Color ink = Faded(label.color, label.tint(), alpha);
    request.color = ink;
    const TextImage image = device_.PrepareText(request);
    if (!image.handle) return;

    const float width = static_cast<float>(image.width) / scale_;
    const float height = static_cast<float>(image.height) / scale_;
    const int column = static_cast<int>(label.alignment) % 3;
    const int row = static_cast<int>(label.alignment) / 3;
    const float x = column == 0   ? area.x
                    : column == 1 ? area.center().x - width * 0.5f
                                  : area.x + area.width - width;
    const float top = area.y + area.height;
    const float y = row == 0 ? top - height : row == 1 ? area.center().y - height * 0.5f : area.y;
    const Rect placed{x, y, width, height};

    QuadDrawer draw(device_);
    const TextOutline* outline = label.GetComponent<TextOutline>();
    if (outline && outline->enabled()) {
        request.color = outline->effectColor;
        const TextImage shadow = device_.PrepareText(request);
        const Vector2 d = outline->effectDistance;
        const float shade = outline->effectColor.a * ink.a;
        for (const Vector2 offset :
             {Vector2{d.x, d.y}, Vector2{-d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, -d.y}}) {
            draw.Text(shadow, {placed.x + offset.x, placed.y + offset.y, placed.width, placed.height},
                      toDevice, shade);
        }
    }
    draw.Text(image, placed, toDevice, ink.a);
}

}  // namespace platform

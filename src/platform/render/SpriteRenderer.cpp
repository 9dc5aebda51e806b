#include "platform/render/SpriteRenderer.h"

#include "platform/render/QuadDrawer.h"
#include "platform/render/WorldDrawContext.h"

namespace platform {

namespace {

Affine2D Then(const Affine2D& second, const Affine2D& first) {
    return {second.a * first.a + second.c * first.b,
            second.b * first.a + second.d * first.b,
            second.a * first.c + second.c * first.d,
            second.b * first.c + second.d * first.d,
            second.a * first.tx + second.c * first.ty + second.tx,
            second.b * first.tx + second.d * first.ty + second.ty};
}

}  // namespace

void SpriteRenderer::Draw(const WorldDrawContext& context) const {
    if (!sprite) return;
    const Rect& r = sprite->rect();
    const float unit = sprite->pixelsPerUnit() > 0.f ? sprite->pixelsPerUnit() : 100.f;
    const float width = r.width / unit;
    const float height = r.height / unit;
    const Rect local{-sprite->pivot().x * width, -sprite->pivot().y * height, width, height};
    const float textureHeight =
        sprite->texture() ? static_cast<float>(sprite->texture()->height()) : r.height;
    const Rect source{r.x, textureHeight - r.y - r.height, r.width, r.height};

    Affine2D frame = Affine2D::FromMatrix(context.LocalToCamera(transform()));
    if (flipX) frame = Then(frame, {-1.f, 0.f, 0.f, 1.f, 0.f, 0.f});
    if (flipY) frame = Then(frame, {1.f, 0.f, 0.f, -1.f, 0.f, 0.f});
    QuadDrawer(context.device())
        .Image(sprite->texture(), source, local, Then(context.CameraToDevice(), frame), color);
}

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}

}  // namespace platform

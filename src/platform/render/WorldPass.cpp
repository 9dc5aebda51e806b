#include "platform/render/WorldPass.h"

#include "platform/mesh/MeshFilter.h"
#include "platform/render/Camera.h"
#include "platform/render/DeviceProjection.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QuadDrawer.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Screen.h"

#include <algorithm>
#include <vector>

namespace platform {

// From a renderer's own frame to device pixels, through one camera.
struct WorldPass::Projection {
    Matrix4x4 worldToCamera;
    Rect viewport;  // device pixels
    float halfWidth = 1.f;
    float halfHeight = 1.f;
    float nearPlane = 0.f;
    float farPlane = 0.f;

    // Camera-space x, y to device pixels.
    Affine2D CameraToDevice() const {
        const float sx = viewport.width / (2.f * halfWidth);
        const float sy = viewport.height / (2.f * halfHeight);
        return {sx, 0.f, 0.f, -sy, viewport.x + viewport.width * 0.5f, viewport.y + viewport.height * 0.5f};
    }
    Vector2 ToDevice(const Matrix4x4& localToCamera, const Vector3& local) const {
        const Vector3 p = localToCamera.MultiplyPoint(local);
        return CameraToDevice().Apply({p.x, p.y});
    }
};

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

std::optional<Color> WorldPass::FullScreenClear() const {
    const std::vector<Camera*> cameras = engine_.Service<RenderRegistry>().camerasByDepth();
    if (cameras.empty()) return std::nullopt;
    const Camera& first = *cameras.front();
    const Rect screen = engine_.Service<Screen>().rect();
    const Rect view = first.pixelRect();
    const bool covers = view.x <= 0.f && view.y <= 0.f && view.x + view.width >= screen.width &&
                        view.y + view.height >= screen.height;
    if (!covers || first.clearFlags != Camera::ClearFlags::SolidColor) return std::nullopt;
    Color background = first.backgroundColor;
    background.a = 1.f;
    return background;
}

void WorldPass::Draw(bool firstCleared) {
    bool cleared = firstCleared;
    for (Camera* camera : engine_.Service<RenderRegistry>().camerasByDepth()) {
        DrawCamera(*camera, cleared);
        cleared = false;
    }
    device_.SetClip(std::nullopt);
}

void WorldPass::DrawCamera(const Camera& camera, bool cleared) {
    const Screen& screen = engine_.Service<Screen>();
    Projection projection;
    projection.worldToCamera = camera.transform().worldToLocalMatrix();
    projection.viewport =
        DeviceProjection{static_cast<float>(screen.height())}.FromScreen(camera.pixelRect());
    projection.halfHeight = camera.viewHalfHeight();
    projection.halfWidth = projection.halfHeight * camera.aspect();
    projection.nearPlane = camera.nearClipPlane;
    projection.farPlane = camera.farClipPlane;
    if (projection.halfHeight <= 0.f || projection.viewport.width <= 0.f || projection.viewport.height <= 0.f)
        return;

    device_.SetClip(projection.viewport);
    if (!cleared && camera.clearFlags == Camera::ClearFlags::SolidColor) {
        Color background = camera.backgroundColor;
        background.a = 1.f;
        device_.FillRect(projection.viewport, background);
    }

    struct Entry {
        Renderer* renderer;
        float depth;
    };
    std::vector<Entry> visible;
    for (Renderer* renderer : engine_.Service<RenderRegistry>().renderers().items()) {
        if (!camera.Draws(renderer->sceneObject())) continue;
        const float depth = projection.worldToCamera.MultiplyPoint(renderer->transform().position()).z;
        if (depth < projection.nearPlane || depth > projection.farPlane) continue;
        visible.push_back({renderer, depth});
    }
    std::stable_sort(visible.begin(), visible.end(), [](const Entry& a, const Entry& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.depth > b.depth;
    });
    for (const Entry& entry : visible) {
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(entry.renderer)) {
            DrawSprite(*sprite, projection);
        } else if (const auto* mesh = dynamic_cast<const MeshRenderer*>(entry.renderer)) {
            DrawMesh(*mesh, projection);
        }
    }
}

void WorldPass::DrawSprite(const SpriteRenderer& renderer, const Projection& projection) {
    const AssetPtr<Sprite>& sprite = renderer.sprite;
    if (!sprite) return;
    const Rect& r = sprite->rect();
    const float unit = sprite->pixelsPerUnit() > 0.f ? sprite->pixelsPerUnit() : 100.f;
    const float width = r.width / unit;
    const float height = r.height / unit;
    const Rect local{-sprite->pivot().x * width, -sprite->pivot().y * height, width, height};
    const float textureHeight =
        sprite->texture() ? static_cast<float>(sprite->texture()->height()) : r.height;
    const Rect source{r.x, textureHeight - r.y - r.height, r.width, r.height};

    const Matrix4x4 localToCamera = projection.worldToCamera * renderer.transform().localToWorldMatrix();
    Affine2D frame = Affine2D::FromMatrix(localToCamera);
    if (renderer.flipX) frame = Then(frame, {-1.f, 0.f, 0.f, 1.f, 0.f, 0.f});
    if (renderer.flipY) frame = Then(frame, {1.f, 0.f, 0.f, -1.f, 0.f, 0.f});
    QuadDrawer(device_).Image(sprite->texture(), source, local, Then(projection.CameraToDevice(), frame),
                              renderer.color);
}

void WorldPass::DrawMesh(const MeshRenderer& renderer, const Projection& projection) {
    const MeshFilter* filter = renderer.GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->sharedMesh.get() : nullptr;
    if (!mesh || mesh->vertices.empty()) return;
    const Material fallback;
    const Material& material = renderer.sharedMaterial ? *renderer.sharedMaterial : fallback;
    const AssetPtr<Texture> texture = material.shader.usesTexture() ? material.mainTexture : nullptr;

    const Matrix4x4 localToCamera = projection.worldToCamera * renderer.transform().localToWorldMatrix();
    std::vector<Vector2> points;
    points.reserve(mesh->vertices.size());
    for (const Vector3& v : mesh->vertices)
        points.push_back(projection.ToDevice(localToCamera, v));

    for (int part = 0; part < mesh->subMeshCount(); ++part) {
        const Mesh::SubMesh& sub = mesh->subMesh(part);
        if (sub.topology == MeshTopology::Triangles) {
            std::vector<DeviceVertex> vertices;
            vertices.reserve(points.size());
            for (std::size_t i = 0; i < points.size(); ++i) {
                const Vector2 uv = i < mesh->uv.size() ? mesh->uv[i] : Vector2{};
                vertices.push_back({points[i], material.color, {uv.x, 1.f - uv.y}});
            }
            device_.DrawTriangles(texture, vertices, sub.indices);
            continue;
        }
        std::vector<Vector2> path;
        path.reserve(sub.indices.size());
        for (const int index : sub.indices)
            path.push_back(points[static_cast<std::size_t>(index)]);
        if (sub.topology == MeshTopology::LineStrip) {
            device_.DrawLines(path, material.color);
        } else if (sub.topology == MeshTopology::Lines) {
            for (std::size_t i = 0; i + 1 < path.size(); i += 2)
                device_.DrawLines(std::span<const Vector2>(&path[i], 2), material.color);
        } else {
            device_.DrawPoints(path, material.color);
        }
    }
}

}  // namespace platform

#include "platform/render/MeshRenderer.h"

#include "platform/mesh/MeshFilter.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/WorldDrawContext.h"

#include <span>
#include <vector>

namespace platform {

void MeshRenderer::OnCreate() {
    if (sharedMaterial) return;
    sharedMaterial = std::make_shared<Material>(Shader(shader_));
    sharedMaterial->color = color_;
    sharedMaterial->mainTexture = mainTexture_;
}

void MeshRenderer::Draw(const WorldDrawContext& context) const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->sharedMesh.get() : nullptr;
    if (!mesh || mesh->vertices.empty()) return;
    const Material fallback;
    const Material& material = sharedMaterial ? *sharedMaterial : fallback;
    const AssetPtr<Texture> texture = material.shader.usesTexture() ? material.mainTexture : nullptr;
    GraphicsDevice& device = context.device();

    const Matrix4x4 localToCamera = context.LocalToCamera(transform());
    std::vector<Vector2> points;
    points.reserve(mesh->vertices.size());
    for (const Vector3& v : mesh->vertices)
        points.push_back(context.ToDevice(localToCamera, v));

    for (int part = 0; part < mesh->subMeshCount(); ++part) {
        const Mesh::SubMesh& sub = mesh->subMesh(part);
        if (sub.topology == MeshTopology::Triangles) {
            std::vector<DeviceVertex> vertices;
            vertices.reserve(points.size());
            for (std::size_t i = 0; i < points.size(); ++i) {
                const Vector2 uv = i < mesh->uv.size() ? mesh->uv[i] : Vector2{};
                vertices.push_back({points[i], material.color, {uv.x, 1.f - uv.y}});
            }
            device.DrawTriangles(texture, vertices, sub.indices);
            continue;
        }
        std::vector<Vector2> path;
        path.reserve(sub.indices.size());
        for (const int index : sub.indices)
            path.push_back(points[static_cast<std::size_t>(index)]);
        if (sub.topology == MeshTopology::LineStrip) {
            device.DrawLines(path, material.color);
        } else if (sub.topology == MeshTopology::Lines) {
            for (std::size_t i = 0; i + 1 < path.size(); i += 2)
                device.DrawLines(std::span<const Vector2>(&path[i], 2), material.color);
        } else {
            device.DrawPoints(path, material.color);
        }
    }
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>()
        .Field("shader", &MeshRenderer::shader_)
        .Field("color", &MeshRenderer::color_)
        .Field("mainTexture", &MeshRenderer::mainTexture_);
}

}  // namespace platform

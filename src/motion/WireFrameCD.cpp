#include "motion/WireFrameCD.h"

#include "platform/mesh/Material.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/MeshFilter.h"
#include "platform/render/Renderer.h"

using namespace platform;

namespace {

std::shared_ptr<Mesh> Wireframe(const Mesh& mesh) {
    const std::vector<int> triangles = mesh.triangles();
    auto wire = std::make_shared<Mesh>("Generated Wireframe");
    std::vector<int> indices;
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        wire->vertices.push_back(mesh.vertices[static_cast<std::size_t>(triangles[i])]);
        wire->uv.push_back({0.f, 1.f});
        wire->normals.push_back({1.f, 1.f, 1.f});
        indices.push_back(static_cast<int>(i));
    }
    wire->SetIndices(std::move(indices), MeshTopology::LineStrip, 0);
    return wire;
}

}  // namespace

void WireFrameCD::OnActivate() {
    auto* filter = GetComponent<MeshFilter>();
    auto* renderer = GetComponent<Renderer>();
    if (!filter || !filter->sharedMesh || !renderer) return;
    LastMesh = filter->sharedMesh;
    LastMaterial = renderer->sharedMaterial;
    filter->sharedMesh = Wireframe(*LastMesh);
    renderer->sharedMaterial = std::make_shared<Material>(lineShader);
    wired_ = true;
}

void WireFrameCD::OnDeactivate() {
    if (!wired_) return;
    if (auto* filter = GetComponent<MeshFilter>()) filter->sharedMesh = LastMesh;
    if (auto* renderer = GetComponent<Renderer>()) renderer->sharedMaterial = LastMaterial;
    wired_ = false;
}

void WireFrameCD::Describe(TypeBuilder<WireFrameCD>& type) {
    type.Field("lineShader", &WireFrameCD::lineShader);
}

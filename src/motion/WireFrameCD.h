#pragma once

#include "platform/mesh/Shader.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

#include <memory>

namespace platform {
class Material;
class Mesh;
}  // namespace platform

// Shows its object's mesh as lines while it is active: the corners of every triangle, in order, joined
// by one line strip and drawn with a material of `lineShader`. On deactivation the mesh and material
// it replaced come back.
class WireFrameCD final : public platform::Component {
  public:
    std::shared_ptr<platform::Mesh> LastMesh;
    std::shared_ptr<platform::Material> LastMaterial;
    platform::Shader lineShader;

    void OnActivate() override;
    void OnDeactivate() override;

    static void Describe(platform::TypeBuilder<WireFrameCD>& type);

  private:
    bool wired_ = false;
};

#pragma once

#include "platform/assets/Texture.h"
#include "platform/math/Color.h"
#include "platform/render/Renderer.h"

#include <string>

namespace platform {

// Draws the mesh of its object's mesh filter with its material. Scene data describes the material by
// shader name, colour and main texture; it is made on creation unless code gave one.
class MeshRenderer final : public Renderer {
  public:
    void OnCreate() override;

    void Draw(const WorldDrawContext& context) const override;

    static void Describe(TypeBuilder<MeshRenderer>& type);

  private:
    std::string shader_;
    Color color_;
    AssetPtr<Texture> mainTexture_;
};

}  // namespace platform

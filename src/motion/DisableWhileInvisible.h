#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

namespace platform {
class WidgetGroup;
}

// Keeps a faded-out widget group from taking touches: every frame its controls respond, and its
// elements catch pointer input, only while its opacity is at least `alphaCutoff`.
class DisableWhileInvisible final : public platform::Component {
  public:
    float alphaCutoff = 0.f;

    void OnStart() override;
    void Update() override;

    static void Describe(platform::TypeBuilder<DisableWhileInvisible>& type);

  private:
    platform::Ref<platform::WidgetGroup> mCanvas;
};

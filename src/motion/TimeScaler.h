#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

// Sets the game's time scale from controls bound in scene data.
class TimeScaler final : public platform::Component {
  public:
    float presetTimeScale = 1.f;

    void Preset() { Set(presetTimeScale); }
    void Normal() { Set(1.f); }
    void Zero() { Set(0.f); }
    void Set(float scale);
    // Keeps `scale` as the preset, and sets it.
    void SetAndRetain(float scale);

    static void Describe(platform::TypeBuilder<TimeScaler>& type);
};

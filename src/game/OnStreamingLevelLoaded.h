#pragma once

#include "platform/runtime/Routine.h"
#include "platform/scene/Callback.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

#include <string>
#include <vector>

// Runs its callbacks once every listed engine scene can be loaded, testing one scene a frame in list
// order. This engine reads each scene document whole when it is loaded and streams none, so every listed
// scene counts as available as soon as it is tested.
//
// Scene data: `levels` (scene names), `events`.
class OnStreamingLevelLoaded final : public platform::Component {
  public:
    std::vector<std::string> levels;
    std::vector<platform::Callback> events;

    void OnStart() override;

    static void Describe(platform::TypeBuilder<OnStreamingLevelLoaded>& type);

  private:
    platform::Routine WaitForLevels();
};

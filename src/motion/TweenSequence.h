#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

#include <vector>

namespace platform {
class UITweener;
}

// Plays its tweeners one after another: each one's finish starts the next (it adds its own PlayNext
// to their finished callbacks on creation); with `loop` the last one's finish starts the first again.
class TweenSequence final : public platform::Component {
  public:
    std::vector<platform::Ref<platform::UITweener>> tweens;
    bool playOnCreation = true;
    bool loop = false;

    // Plays the tweener after the one that played last, from its beginning; past the end without
    // `loop`, nothing.
    void PlayNext();
    int currentTween() const { return _currentTween; }

    void OnCreate() override;

    static void Describe(platform::TypeBuilder<TweenSequence>& type);

  private:
    static constexpr const char* kPlayNext = "PlayNext";
    int _currentTween = -1;
};

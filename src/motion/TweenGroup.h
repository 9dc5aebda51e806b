#pragma once

#include "platform/scene/Callback.h"
#include "platform/scene/Component.h"
#include "platform/scene/EnumTraits.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

#include <array>
#include <vector>

namespace platform {
class SceneObject;
class UITweener;
}  // namespace platform

// The toolkit's tweeners of one group number on a list of scene objects, driven together: started in
// one of four ways, sampled at one factor, and with callbacks run once when the longest has finished.
// Kept in scene data as part of a component; it looks its tweeners up again at every call.
struct TweenGroup {
    enum class TweenDirection {
        FORWARD = 0,
        REVERSE = 1,
        FORWARD_FROM_BEGINNING = 2,
        REVERSE_FROM_BEGINNING = 3
    };

    // Added to the holder of a Play with callbacks: when the longest tweener finishes, it takes those
    // callbacks (its own among them) off that tweener and destroys itself.
    class EventRemover final : public platform::Component {
      public:
        platform::Ref<platform::UITweener> tween;
        std::vector<platform::Callback> events;

        void RemoveEvents();

        static void Describe(platform::TypeBuilder<EventRemover>& type);
    };

    std::vector<platform::Ref<platform::SceneObject>> targets;
    int group = 0;
    TweenDirection direction = TweenDirection::FORWARD;

    std::vector<platform::Ref<platform::SceneObject>>& Targets() { return targets; }

    // The tweeners on `target` of that group, in component order.
    static std::vector<platform::UITweener*> Tweens(const platform::SceneObject& target, int group);
    // The tweeners of `group` on every present target, in target order, then component order.
    std::vector<platform::UITweener*> Tweens() const;
    // The largest duration among them (delays not counted); 0 without any.
    float LongestTween() const;

    void Play() const;
    // As Play, and `events` run once when the longest tweener (the first of the largest positive
    // duration) finishes; at once when there is none. `events` gains the remover's own callback.
    void Play(platform::SceneObject& holder, std::vector<platform::Callback>& events) const;
    // Samples every tweener at `factor`, not finished.
    void Sample(float factor) const;

    static void Describe(platform::StructBuilder<TweenGroup>& type);

  private:
    void Start(const std::vector<platform::UITweener*>& tweens) const;
};

template <>
struct platform::EnumTraits<TweenGroup::TweenDirection> {
    using D = TweenGroup::TweenDirection;
    static constexpr std::string_view typeName = "TweenDirection";
    static constexpr std::string_view declaringTypeName = "TweenGroup";
    static constexpr std::array entries{EnumEntry{D::FORWARD, "FORWARD"}, EnumEntry{D::REVERSE, "REVERSE"},
                                        EnumEntry{D::FORWARD_FROM_BEGINNING, "FORWARD_FROM_BEGINNING"},
                                        EnumEntry{D::REVERSE_FROM_BEGINNING, "REVERSE_FROM_BEGINNING"}};
};

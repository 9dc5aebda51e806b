#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

namespace Orvanne::Brelvox {
class TweenAlpha_BX;
}

namespace Orvanne::Brelvox::UI {

// A plain dark layer that scene data fades in and out.
class BX_Darkener final : public platform::Component {
  public:
    platform::Ref<TweenAlpha_BX> tween;

    void Darken();
    void UnDarken();

    static void Describe(platform::TypeBuilder<BX_Darkener>& type);
};

}  // namespace Orvanne::Brelvox::UI

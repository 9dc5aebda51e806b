#pragma once

#include "platform/assets/Asset.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

namespace platform {
class RawImage;
class Sprite;
class TextLabel;
class UIImage;
}  // namespace platform

struct MinigameRecord;

// One minigame of the debrief: where it was (the scene kind and phase), the issue type with its icon,
// how it went (found, wrong tap, timed out) in the outcome's colour, the time it took against its
// limit, and the issue's feedback with the rule it cites, in the current language.
//
// Beside them, small pictures of the plan and the scene as they were, the issue part ringed in both and,
// after a wrong tap, the tapped part crossed on the scene.
//
// Scene data: `title`, `issueType`, `outcome`, `time`, `feedback`, `rule` (text labels), `icon` (UI image),
// `outcomeBadge` and `band` (raw images coloured by the outcome), `planPicture` and `scenePicture` (raw
// images, hidden when there is no picture; their objects carry the pictures' captions).
class DebriefRow final : public platform::Component {
  public:
    platform::Ref<platform::TextLabel> title;
    platform::Ref<platform::UIImage> icon;
    platform::Ref<platform::TextLabel> issueType;
    platform::Ref<platform::RawImage> outcomeBadge;
    platform::Ref<platform::TextLabel> outcome;
    platform::Ref<platform::TextLabel> time;
    platform::Ref<platform::TextLabel> feedback;
    platform::Ref<platform::TextLabel> rule;
    platform::Ref<platform::RawImage> band;
    platform::Ref<platform::RawImage> planPicture;
    platform::Ref<platform::RawImage> scenePicture;

    // The pictures' size in pixels: sharp at the size rows are shown on the largest screens.
    static constexpr int kPictureWidth = 384;
    static constexpr int kPictureHeight = 216;

    // Shows the minigame at `position` (from 1) of its run.
    void Show(const MinigameRecord& minigame, int position, platform::AssetPtr<platform::Sprite> issueIcon);

    static void Describe(platform::TypeBuilder<DebriefRow>& type);

  private:
    void ShowPictures(const MinigameRecord& minigame);
};

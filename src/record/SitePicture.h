#pragma once

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

#include <map>
#include <string>
#include <vector>

namespace platform {
class SceneObject;
}

class OrderedTapsMinigame;

// What a minigame showed, kept to be drawn again small: its scene and its plan as the sprites they were
// made of, each where it was drawn (in pixels of the site's view, origin at the top left), and where each
// part was tapped. Taken once the minigame is set up, so that it holds the situations drawn for it.
class SitePicture {
  public:
    struct Layer {
        platform::AssetPtr<platform::Sprite> sprite;
        platform::Rect area;
    };

    // The minigame as it stands, with the world objects drawn under it (the traffic background).
    static SitePicture Of(const OrderedTapsMinigame& minigame, const platform::SceneObject* underlay);

    // The plan, or the scene with a cross where `tapped` (a part's name, or none) was tapped, at `width` x
    // `height`, the part `ringed` ringed in both. None when the sprites hold no pixels (a run that draws
    // nothing) or no picture can be made.
    platform::AssetPtr<platform::Texture> Plan(int width, int height, const std::string& ringed) const;
    platform::AssetPtr<platform::Texture> Scene(int width, int height, const std::string& ringed,
                                                const std::string& tapped) const;

    const std::vector<Layer>& scene() const { return scene_; }
    const std::vector<Layer>& plan() const { return plan_; }
    const std::map<std::string, platform::Rect>& taps() const { return taps_; }

  private:
    platform::AssetPtr<platform::Texture> Draw(const std::vector<Layer>& layers, int width, int height,
                                               const std::string& ringed, const std::string& tapped) const;

    platform::Vector2 size_;
    std::vector<Layer> scene_;
    std::vector<Layer> plan_;
    std::map<std::string, platform::Rect> taps_;
};

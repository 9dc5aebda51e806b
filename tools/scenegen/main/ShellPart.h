#pragma once

#include "Catalogue.h"
#include "SceneNode.h"

#include <optional>
#include <string>

namespace scenegen {

// The platform shell over the game: its template placed once in the main scene (it outlives scene
// changes and draws above every canvas of the game), what keeps it out of a run's way, and the sponsor
// sign that shows an in-scene ad in a minigame.

// The shell's template, named as the shell's own references expect.
Node ShellOverlay();
// For the game flow controller at `gamePath`: the shell's main button and the start screen's ad tray
// go away while a run is played.
Json ShellRunFollower(const std::string& gamePath);
// The in-scene ad of a minigame, for those that have one: a sponsor sign on the grass of the traffic
// control sites, clear of every part. `rootPath` is the scene path of the minigame's root.
std::optional<Node> InSceneAd(const content::Minigame& game, const std::string& rootPath);
// A sponsor sign standing in a minigame's world at (x, y), `width` units wide, showing the ad `adId`
// (the pictures `defaultImage` on the board and `defaultLargeImage` in the ad window until the
// platform's arrive); a tap on it opens the shell's ad window. It also carries the search that lets the
// ad manager fetch the new placement. `parentPath` is the scene path of the object it goes under.
Node SponsorSign(const std::string& parentPath, const std::string& adId, float x, float y, float width,
                 const std::string& defaultImage, const std::string& defaultLargeImage);

}  // namespace scenegen

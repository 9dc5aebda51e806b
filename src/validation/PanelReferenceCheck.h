#pragma once

#include "validation/ContentCheck.h"

class ContentDocument;
class GameManager;

// The references the game's screens must hold: every camera, panel, tweener, button, text and image the
// controller names; three intro pages with their pictures (and both links of an outro); the end-screen
// animation's tweeners; the talk bubble; the load-wait button with its "LoadAnim" and "Empty" states;
// and the position and rotation tweeners that every sliding panel drives.
class PanelReferenceCheck final : public ContentCheck {
  public:
    void Run(ValidationContext& context) const override;

  private:
    static void CheckController(ValidationContext& context, const GameManager& manager);
    static void CheckIntroTexts(ValidationContext& context, const ContentDocument& scene);
    static void CheckEndPanels(ValidationContext& context, const ContentDocument& scene);
    static void CheckTalkBubbles(ValidationContext& context, const ContentDocument& scene);
    static void CheckLoadWaitButtons(ValidationContext& context, const ContentDocument& scene);
    static void CheckSlidingPanels(ValidationContext& context, const ContentDocument& scene);
};

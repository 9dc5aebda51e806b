/*
 * Writes one minigame's result into the widgets of its row. Show takes the wording from
 * DebriefText, colours the badge and the band by the outcome, and leaves the two drawings to
 * ShowPictures, which has the record's SitePicture make them. The row keeps no copy of the record,
 * so new wording needs another Show. A widget reference that is empty is skipped.
 */
#include "record/DebriefRow.h"

#include "platform/assets/Sprite.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "record/DebriefText.h"
#include "record/MinigameRecord.h"
#include "record/SitePicture.h"

using namespace platform;

namespace {

Color OutcomeColor(MinigameOutcome outcome) {
    switch (outcome) {
        case MinigameOutcome::Found:
            return Color(0.18f, 0.49f, 0.20f, 1.f);
        case MinigameOutcome::WrongTap:
            return Color(0.78f, 0.16f, 0.16f, 1.f);
        case MinigameOutcome::TimedOut:
            return Color(0.90f, 0.42f, 0.f, 1.f);
    }
    // Reached only by a value outside the three outcomes.
    return Color::white();
}

void Put(const Ref<TextLabel>& label, std::string text) {
    if (TextLabel* shown = label.get()) shown->text = std::move(text);
}

}  // namespace

void DebriefRow::Show(const MinigameRecord& minigame, int position, AssetPtr<Sprite> issueIcon) {
    const DebriefText words(engine());
    Put(title, words.Title(minigame, position));
    Put(issueType, words.IssueTypeName(minigame.issueType));
    Put(outcome, words.Outcome(minigame.outcome));
    Put(time, words.Time(minigame.secondsTaken, minigame.timeLimit));
    Put(feedback, words.Feedback(minigame));
    Put(rule, words.Rule(minigame));
    if (UIImage* picture = icon.get()) {
        picture->sprite = std::move(issueIcon);
        // Tests the image's own sprite, because issueIcon has been moved from by now.
        picture->SetEnabled(picture->sprite != nullptr);
    }
    for (const Ref<RawImage>* tinted : {&outcomeBadge, &band})
        if (RawImage* image = tinted->get()) image->color = OutcomeColor(minigame.outcome);
    ShowPictures(minigame);
}

void DebriefRow::ShowPictures(const MinigameRecord& minigame) {
    const SitePicture* site = minigame.picture.get();
    // The record also names a tapped part when the issue was found. Passing it only for a wrong
    // tap keeps the cross off the correct part.
    const std::string tapped = minigame.outcome == MinigameOutcome::WrongTap ? minigame.tappedPart : "";
    const auto show = [](const Ref<RawImage>& frame, AssetPtr<Texture> picture) {
        RawImage* image = frame.get();
        if (!image) return;
        image->texture = std::move(picture);
        // Switches the whole object rather than the image alone, so the caption it carries goes
        // with the picture and returns when a later record has one.
        image->sceneObject().SetActive(image->texture != nullptr);
    };
    show(planPicture, site ? site->Plan(kPictureWidth, kPictureHeight, minigame.issuePart) : nullptr);
    show(scenePicture,
         site ? site->Scene(kPictureWidth, kPictureHeight, minigame.issuePart, tapped) : nullptr);
}

void DebriefRow::Describe(TypeBuilder<DebriefRow>& type) {
    type.Field("title", &DebriefRow::title)
        .Field("icon", &DebriefRow::icon)
        .Field("issueType", &DebriefRow::issueType)
        .Field("outcomeBadge", &DebriefRow::outcomeBadge)
        .Field("outcome", &DebriefRow::outcome)
        .Field("time", &DebriefRow::time)
        .Field("feedback", &DebriefRow::feedback)
        .Field("rule", &DebriefRow::rule)
        .Field("band", &DebriefRow::band)
        .Field("planPicture", &DebriefRow::planPicture)
        .Field("scenePicture", &DebriefRow::scenePicture);
}

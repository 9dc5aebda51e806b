/*
 * Translates from a saved copy of the label's original text, because after the first Show the
 * label itself holds the translated result.
 */
#include "game/LocalizedLabel.h"

#include "platform/ui/TextLabel.h"
#include "score/ScreenText.h"

void LocalizedLabel::OnCreate() {
    auto* label = GetComponent<platform::TextLabel>();
    if (!label) return;
    source_ = label->text;
    Show();
    language_.Follow(engine(), [this] { Show(); });
}

void LocalizedLabel::Show() {
    if (auto* label = GetComponent<platform::TextLabel>())
        label->text = ScreenText::Localize(engine(), source_);
}

#include "game/LocalizedLabel.h"

#include "platform/ui/TextLabel.h"
#include "score/ScreenText.h"

void LocalizedLabel::OnCreate() {
    if (auto* label = GetComponent<platform::TextLabel>())
        label->text = ScreenText::Localize(engine(), label->text);
}

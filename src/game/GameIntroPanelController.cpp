#include "game/GameIntroPanelController.h"

#include "motion/TweenExtensions.h"
#include "platform/runtime/Engine.h"
#include "platform/toolkit/TweenScale.h"
#include "platform/ui/LayoutRectangle.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextOutline.h"
#include "platform/ui/UIImage.h"
#include "score/ScreenText.h"

using namespace platform;

void GameIntroPanelController::OnStart() {
    Hide();
    if (UIImage* thing = theThing.get()) {
        if (auto* text = thing->sceneObject().GetComponentInChildren<TextLabel>(true))
            text->catchesPointerInput = false;
    }
}

void GameIntroPanelController::Hide() {
    if (UIImage* panel = panelImage.get()) panel->catchesPointerInput = false;
    if (TweenScale* bubble = talkBubbleTween.get()) bubble->PlayReverse();
}

void GameIntroPanelController::Show() {
    StartRoutine("ShowRoutine", ShowRoutine());
}

Routine GameIntroPanelController::ShowRoutine() {
    TweenScale* bubble = talkBubbleTween.get();
    TextLabel* text = bubble ? bubble->sceneObject().GetComponentInChildren<TextLabel>(true) : nullptr;
    if (!text) {
        engine().log().Error("The talk bubble of " + name() + " holds no text");
        co_return;
    }
    RestoreFirstLine(*text);
    co_await Wait::Seconds(0.4f);
    text->text = ScreenText::Phrase(engine(), kReviewThePlans);
    bubble->PlayForward();
    co_await Wait::Seconds(bubble->duration - 0.1f);
    co_await Wait::Seconds(4.f);
    if (auto* layout = bubble->GetComponent<LayoutRectangle>())
        layout->SetAnchoredPosition({layout->anchoredPosition().x, 75.f});
    if (UIImage* thing = theThing.get()) thing->SetEnabled(false);
    text->fontSize = static_cast<int>(0.75f * static_cast<float>(text->fontSize));
    text->text = ScreenText::Phrase(engine(), kTapTheIssue);
    text->color = Color::white();
    if (auto* outline = text->GetComponent<TextOutline>()) outline->SetEnabled(true);
    TweenExtensions::PlayForward_FromBeginning(*bubble);
}

void GameIntroPanelController::RestoreFirstLine(TextLabel& text) {
    auto* layout = talkBubbleTween->GetComponent<LayoutRectangle>();
    auto* outline = text.GetComponent<TextOutline>();
    if (!firstLine_) {
        firstLine_ = FirstLine{text.fontSize, text.color, layout ? layout->anchoredPosition().y : 0.f,
                               outline && outline->enabled()};
    }
    text.fontSize = firstLine_->fontSize;
    text.color = firstLine_->color;
    if (layout) layout->SetAnchoredPosition({layout->anchoredPosition().x, firstLine_->y});
    if (outline) outline->SetEnabled(firstLine_->outlined);
    if (UIImage* thing = theThing.get()) thing->SetEnabled(true);
}

void GameIntroPanelController::Describe(TypeBuilder<GameIntroPanelController>& type) {
    type.Field("talkBubbleTween", &GameIntroPanelController::talkBubbleTween)
        .Field("panelImage", &GameIntroPanelController::panelImage)
        .Field("theThing", &GameIntroPanelController::theThing)
        .Method("Hide", &GameIntroPanelController::Hide)
        .Method("Show", &GameIntroPanelController::Show);
}

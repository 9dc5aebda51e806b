/*
 * Steps through pages numbered 0 to 2 and puts the current one into a text label and a picture.
 * InstructionPanelStart rewinds to page 0, and ClickNext advances instructionNum and redraws
 * through SwitchPanel and ShowPage. Past the last page the intro sets instructionsFinished, while
 * the outro rewinds its counter and asks the GameManager to reset. A change of language redraws
 * the current page without moving the counter.
 */
#include "game/IntroText.h"

#include "game/GameManager.h"
#include "game/WaitForSceneLoadButton.h"
#include "motion/GamePanel.h"
#include "platform/runtime/Engine.h"
#include "platform/toolkit/TweenScale.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "score/ScreenText.h"

#include <algorithm>

using namespace platform;

void IntroText::OnCreate() {
    ShowPage(0);
    if (outro && nextButton) nextButton->PlayReverse();
    // The page shown is shown again in the language the player picks.
    language_.Follow(engine(), [this] { ShowPage(std::min(instructionNum, kLastPage)); });
}

// Text and picture are checked separately, so a page that lacks one of them keeps what was shown
// before. A negative page becomes a huge unsigned index and fails both checks.
void IntroText::ShowPage(int page) {
    const auto index = static_cast<std::size_t>(page);
    if (TextLabel* label = introText.get()) {
        if (index < introTexts.size()) label->text = ScreenText::Localize(engine(), introTexts[index]);
    }
    if (UIImage* picture = characterImage.get()) {
        if (index < images.size()) picture->sprite = images[index];
    }
}

void IntroText::InstructionPanelStart() {
    instructionsFinished = false;
    // Has to come before SwitchPanel, which takes the page from this counter.
    instructionNum = 0;
    SwitchPanel();
    if (TweenScale* next = nextButton.get()) {
        next->SetEnabled(true);
        next->PlayReverse();
    }
    if (but) but->SetEnabled(false);
}

void IntroText::SwitchPanel() {
    ShowPage(instructionNum);
}

void IntroText::ClickNext() {
    // In the intro the counter runs past the last page: three taps give 1, 2 and 3, which is why
    // the language callback clamps it to kLastPage.
    instructionNum += 1;
    if (instructionNum <= kLastPage) {
        SwitchPanel();
    } else if (!outro) {
        instructionsFinished = true;
    } else {
        instructionsFinished = false;
        instructionNum = 0;
        PlayLinks(true);
        if (GameManager* manager = GameManager::instance(engine())) manager->ResetButton_OnClick();
    }
    // Arriving at page 2 continues below; an outro that has just wrapped to 0 leaves here.
    if (instructionNum != kLastPage) return;
    if (outro) {
        PlayLinks(false);
    } else if (but) {
        but->SetEnabled(true);
    }
}

void IntroText::PlayLinks(bool forward) {
    for (const Ref<TweenScale>* link : {&link1, &link2}) {
        if (TweenScale* tween = link->get()) tween->Play(forward);
    }
}

// Leaves instructionNum and the page shown as they are; InstructionPanelStart does the rewinding.
void IntroText::Reset() {
    instructionsFinished = false;
    PlayLinks(true);
}

void IntroText::Describe(TypeBuilder<IntroText>& type) {
    type.Field("introText", &IntroText::introText)
        .Field("characterImage", &IntroText::characterImage)
        .Field("instructionsFinished", &IntroText::instructionsFinished)
        .Field("introTexts", &IntroText::introTexts)
        .Field("images", &IntroText::images)
        .Field("outro", &IntroText::outro)
        .Field("nextButton", &IntroText::nextButton)
        .Field("link1", &IntroText::link1)
        .Field("link2", &IntroText::link2)
        .Field("thePanel", &IntroText::thePanel)
        .Field("but", &IntroText::but)
        .Field("instructionNum", &IntroText::instructionNum)
        .Method("InstructionPanelStart", &IntroText::InstructionPanelStart)
        .Method("SwitchPanel", &IntroText::SwitchPanel)
        .Method("ClickNext", &IntroText::ClickNext)
        .Method("Reset", &IntroText::Reset);
}

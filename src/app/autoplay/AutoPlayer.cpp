/*
 * Plays the whole game without a person, from the start screen to the ending, by tapping what is
 * on the screen. Each frame either lifts the finger of the last tap or lets Play pick the step
 * that fits the panels showing; the steps press through Tap, which first closes whatever lies over
 * the target. Waiting is done with After, whose timers hold a negative value while stopped, and
 * Capture takes each screenshot once, with some steps holding back until theirs is taken.
 * WatchProgress ends a run that no longer changes, while Finish logs the summary and
 * QuitOnceRecorded leaves once the recorder has nothing more to send.
 */
#include "app/autoplay/AutoPlayer.h"

#include "account/Badge.h"
#include "app/automation/ScreenLocator.h"
#include "game/GameManager.h"
#include "game/IntroText.h"
#include "game/IssuePart.h"
#include "game/OrderedButtonBase.h"
#include "game/OrderedTapsMinigame.h"
#include "motion/GamePanel.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/SplashScreen.h"
#include "platform/toolkit/TweenScale.h"
#include "platform/touch/TouchInput.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIButton.h"
#include "record/DebriefPanel.h"
#include "record/RunRecorder.h"
#include "score/ScorePanelController.h"
#include "shell/BrelvoxUIManager.h"
#include "shell/ui/BXBadgePopup.h"
#include "shell/ui/SimplePanel.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

using namespace platform;

namespace {

// The bot's finger, apart from the mouse, the first fingers of a touch screen and a script's.
constexpr int kBotFinger = 8;
// How long the bot takes to read a screen before it taps on, and to read a score panel.
constexpr double kReadSeconds = 0.8;
// Longer than the 1.6 s Play waits before the score panel's screenshot, so the picture is asked
// for before the tap that moves on.
constexpr double kScorePanelSeconds = 1.8;
constexpr double kDebriefSeconds = 1.5;
// The bound methods of the buttons that put a pop-up away: the badge pop-up's "Continue", the close
// buttons of the shell's prompts, windows and ads, and the darkened backgrounds behind them.
constexpr std::string_view kClosingMethods[] = {
    "ContinueButton_OnTap",
    "BadgePopupContinueButton_OnTap",
    "CloseOverlay",
    "HideWindows",
    "HideSignInPrompt",
    "HideLockedWarningPrompt",
    "HideLocationServicesOffWindow",
    "HideEmailCertificateChickenbox",
    "LocationPermissionDeny_OnTap",
    "HideAd",
    "Hide",
    "CloseButton_OnTap",
    "Darkener_OnTap",
    "WindowDarkener_OnTap",
};

// One matching binding is enough, and only the method name is compared, not the object it is bound
// to.
bool Closes(const UIButton& button) {
    for (const Callback& binding : button.onClick.bindings) {
        if (std::find(std::begin(kClosingMethods), std::end(kClosingMethods), binding.method) !=
            std::end(kClosingMethods))
            return true;
    }
    return false;
}

// An empty reference counts as not showing, so callers need no check of their own.
bool Showing(const Ref<GamePanel>& panel) {
    return panel && panel->isActive;
}

bool Takes(const Ref<UIButton>& button) {
    return button && button->IsInteractable();
}

// The score panel's button that moves the game on: the one bound to TapNextBtn.
const SceneObject* NextButtonOf(const ScorePanelController& score) {
    // Whether the button takes taps is not asked here, unlike in ButtonBoundTo.
    for (UIButton* button : score.sceneObject().GetComponentsInChildren<UIButton>()) {
        for (const Callback& binding : button->onClick.bindings)
            if (binding.method == "TapNextBtn") return &button->sceneObject();
    }
    return nullptr;
}

// The first button below `root` that takes taps and is bound to `method`.
const SceneObject* ButtonBoundTo(const SceneObject& root, std::string_view method) {
    for (UIButton* button : root.GetComponentsInChildren<UIButton>()) {
        if (!button->IsInteractable()) continue;
        for (const Callback& binding : button->onClick.bindings)
            if (binding.method == method) return &button->sceneObject();
    }
    return nullptr;
}

}  // namespace

// random_ reads the seed from options_, not from the moved-from parameter, so options_ has to be
// declared before random_ in the class.
AutoPlayer::AutoPlayer(Engine& engine, Options options, RenderSystem* renderer)
    : engine_(engine),
      options_(std::move(options)),
      renderer_(renderer),
      random_(options_.seed),
      hits_(engine) {
    options_.accuracy = std::clamp(options_.accuracy, 0.f, 1.f);
    std::error_code error;
    // create_directories also returns false for a folder that already exists, so only the error
    // code tells a failure. A failure is logged and the run goes on.
    if (!options_.screenshots.empty() && !std::filesystem::create_directories(options_.screenshots, error) &&
        error) {
        engine_.log().Error("The screenshot folder " + options_.screenshots.string() +
                            " cannot be made: " + error.message());
    }
}

double AutoPlayer::Now() const {
    return engine_.time().preciseTime();
}

// Tells whether `condition` has held without a break for `seconds`, with `since` as the caller's
// timer. For 0.8 s, a condition that turns true at 10.0 gives true from 10.8 on; if it drops at
// 10.5, the count starts afresh. It stays true while the condition holds, so callers need their
// own guard against acting twice.
bool AutoPlayer::After(double& since, bool condition, double seconds) {
    if (!condition) {
        since = -1.0;
        return false;
    }
    if (since < 0) since = Now();
    return Now() - since >= seconds;
}

// Returns true only when the press went to the target's own point. After closing something in the
// way, or when there is no point on the screen, it returns false and the caller tries again in a
// later frame.
bool AutoPlayer::Tap(const SceneObject& object) {
    std::optional<Vector2> point = ScreenLocator::CentreOf(engine_, object);
    if (!point) return false;
    const SceneObject* closer = CloserOver(object, *point);
    if (closer) {
        point = ScreenLocator::CentreOf(engine_, *closer);
        if (!point) return false;
        engine_.log().Message("Autoplay: " + coveredBy_ + " lies over " + object.name() +
                              "; closing it with " + closer->name());
    }
    engine_.Service<TouchInput>().Queue({TouchInput::EventKind::Down, kBotFinger, *point});
    // OnFrameStart lifts the finger at this same point in the next frame.
    release_ = point;
    lastTap_ = Now();
    return !closer;
}

// Returns null when the point is free, and also when what covers it offers no usable close button;
// coveredBy_ is empty only in the first case.
const SceneObject* AutoPlayer::CloserOver(const SceneObject& target, Vector2 point) {
    const PointerHit hit = hits_.Test(point);
    const SceneObject* over = hit.object.get();
    // A hit on something inside the target, such as a button's label, does not count as cover.
    if (!over || over->transform().IsChildOf(target.transform())) {
        coveredBy_.clear();
        return nullptr;
    }
    coveredBy_ = over->name();
    // The nearest window around what covers the point that a tap can close: a button of its own that
    // a touch at its own point reaches.
    for (const SceneObject* around = over; around; around = around->parent()) {
        // Starts at the covering object and widens to its parents, so the innermost window that
        // can be closed is chosen.
        for (UIButton* button : around->GetComponentsInChildren<UIButton>()) {
            if (!button->IsInteractable() || !Closes(*button)) continue;
            const SceneObject& candidate = button->sceneObject();
            const std::optional<Vector2> at = ScreenLocator::CentreOf(engine_, candidate);
            // A close button that is off the screen or itself covered is passed over, since a tap
            // there would not reach it.
            const PointerHit reached = at ? hits_.Test(*at) : PointerHit{};
            if (!reached.object || !reached.object->transform().IsChildOf(candidate.transform())) continue;
            coveredBy_ = around == over ? over->name() : around->name();
            return &candidate;
        }
    }
    // coveredBy_ stays set here, so that a stall report can name what is in the way.
    return nullptr;
}

// Does nothing without a screenshot folder or a renderer, so steps that wait for a picture have to
// test for those too.
void AutoPlayer::Capture(const std::string& moment, bool showing, double seconds) {
    if (options_.screenshots.empty() || !renderer_ || captured_.count(moment)) return;
    // Each moment has its own timer, which starts out stopped.
    double& since = momentStart_.try_emplace(moment, -1.0).first->second;
    if (!After(since, showing, seconds)) return;
    // Marked when the picture is requested, not when it is written; this is what the waiting steps
    // look at.
    captured_.insert(moment);
    char number[16];
    // The number gives the order of capture: if "start" comes first, its file is 01-start.png.
    std::snprintf(number, sizeof number, "%02d", ++shotNumber_);
    renderer_->RequestScreenshot(options_.screenshots / (std::string(number) + "-" + moment + ".png"));
}

void AutoPlayer::OnFrameStart() {
    // The recorder may still be sending, so the question is put again every frame.
    if (finished_) {
        QuitOnceRecorded();
        return;
    }
    if (!began_) {
        // Asked every frame until it says yes, and not again after that. Without mayBegin the bot
        // starts at once.
        if (options_.mayBegin && !options_.mayBegin()) return;
        began_ = true;
    }
    // The release takes a frame of its own, so press and release never share a frame and no new
    // press comes while the finger is down.
    if (release_) {
        engine_.Service<TouchInput>().Queue({TouchInput::EventKind::Up, kBotFinger, *release_});
        release_.reset();
        return;
    }
    GameManager* manager = GameManager::instance(engine_);
    if (manager) Play(*manager);
    // Play may just have finished the run, and then there is nothing left to watch. Without a
    // manager the watch still runs, so a program that never reaches the game is stopped as well.
    if (!finished_) WatchProgress(manager);
}

void AutoPlayer::WatchProgress(const GameManager* manager) {
    // What the run shows, down to the minigame and the step of the debrief: while it stays the same,
    // the bot's taps are not getting anywhere.
    std::string state = Screen(manager);
    if (manager) {
        // These details tell apart steps that share a screen name; the number of captures is among
        // them, so a new screenshot counts as progress.
        state += "|" + std::to_string(manager->currentMinigame) + "|" +
                 std::to_string(manager->clickedStart) + "|" +
                 std::to_string(static_cast<int>(debriefStep_)) + "|" + std::to_string(endTapped_) + "|" +
                 std::to_string(captured_.size());
        if (const IntroText* intro = manager->introText.get())
            state += "|" + std::to_string(intro->instructionsFinished);
        if (const OrderedTapsMinigame* game = manager->currentGameScene.get())
            state += "|" + game->name() + std::to_string(game->gameOver) +
                     std::to_string(game->dontAllowInteraction);
    }
    // Uses the real clock rather than Now(), so game time that stands still shows up as a stall
    // too.
    const double now = engine_.time().preciseRealTime();
    if (state != lastState_) {
        lastState_ = std::move(state);
        lastProgress_ = now;
        return;
    }
    if (now - lastProgress_ <= kStallSeconds) return;
    stalledWhere_ = "on " + Screen(manager) + (coveredBy_.empty() ? std::string() : ", under " + coveredBy_);
    engine_.log().Error("Autoplay: the run has stalled " + stalledWhere_ + ": nothing has changed for " +
                        std::to_string(static_cast<int>(kStallSeconds)) + " s");
    // Unlike Finish, this quits without waiting for the recorder.
    stalled_ = true;
    finished_ = true;
    engine_.Quit();
}

// Searches the scenes only when the graph's shape version has changed, since this is asked several
// times a frame. debriefLooked_ covers the first call, when no version has been stored. Whether a
// panel is active is tested on every call and is not part of what is remembered.
DebriefPanel* AutoPlayer::Debrief() const {
    const std::uint64_t shape = engine_.scenes().graph().shapeVersion();
    if (!debriefLooked_ || shape != debriefLookedFor_) {
        debriefs_.clear();
        for (DebriefPanel* panel : engine_.scenes().FindObjectsOfType<DebriefPanel>(true))
            debriefs_.emplace_back(*panel);
        debriefLookedFor_ = shape;
        debriefLooked_ = true;
    }
    for (const platform::Ref<DebriefPanel>& panel : debriefs_) {
        if (DebriefPanel* found = panel.get(); found && found->sceneObject().activeInHierarchy())
            return found;
    }
    return nullptr;
}

// The first match wins, so the order matters: the debrief, hint and outro are tested before the
// end screen, which would otherwise hide them from the report.
std::string AutoPlayer::Screen(const GameManager* manager) const {
    if (!manager) return "a screen without the game";
    if (const DebriefPanel* debrief = Debrief(); debrief && debrief->isShowing()) return "the debrief";
    if (manager->showingHintPanel) return "the hint panel";
    if (Showing(manager->endInfoPanel)) return "the outro";
    if (Showing(manager->endScorePanel)) return "the end screen";
    if (!manager->clickedStart) return "the start screen";
    if (Showing(manager->introPanel)) return "the intro";
    if (Showing(manager->phaseUpPanel)) return "the phase banner";
    const ScorePanelController* score = manager->scorePanelController.get();
    if (score && score->tweenPanel() && score->tweenPanel()->isActive)
        return "the score panel after minigame " + std::to_string(manager->currentMinigame);
    // currentMinigame counts those finished: at 2, the score panel is the one "after minigame 2"
    // and the game being played is "minigame 3".
    if (const OrderedTapsMinigame* game = manager->currentGameScene.get())
        return "minigame " + std::to_string(manager->currentMinigame + 1) + " (" + game->name() + ")";
    return "the way to the next minigame";
}

// Returns true as long as the pop-up shows, even while nothing is tapped yet, which keeps Play
// from doing anything else that frame.
bool AutoPlayer::ReadBadgePopup() {
    using Orvanne::Brelvox::BrelvoxUIManager;
    const BrelvoxUIManager* shell = BrelvoxUIManager::Instance(engine_);
    const auto* popup = shell ? shell->badgePopup.get() : nullptr;
    const bool showing = popup && popup->popupPanel && popup->popupPanel->showing;
    if (!showing) {
        badgeShown_ = -1.0;
        return false;
    }
    const SceneObject* next = ButtonBoundTo(popup->sceneObject(), "ContinueButton_OnTap");
    if (!next || !After(badgeShown_, true, kReadSeconds)) return true;
    if (popup->currentBadge) engine_.log().Message("Autoplay: a badge shows: " + popup->currentBadge->title);
    // Restarting the timer gives the pop-up, or another one after it, a full reading time before
    // the next tap.
    if (Tap(*next)) badgeShown_ = -1.0;
    return true;
}

// Goes from what blocks the game to the game itself: badge pop-up, ending, start screen, intro,
// then minigame and score panel. The first four return early, so at most one of them acts in a
// frame.
void AutoPlayer::Play(GameManager& manager) {
    if (ReadBadgePopup()) return;
    // The start screen as a player first sees it: once the splash over it has gone.
    const bool splashShowing = engine_.Service<SplashScreen>().isShowing();
    Capture("start", Showing(manager.startPanel) && !manager.clickedStart && !splashShowing, 1.0);
    Capture("phase-banner", Showing(manager.phaseUpPanel), 0.7);

    if (Showing(manager.endScorePanel)) {
        PlayEnding(manager);
        return;
    }
    if (!manager.clickedStart) {
        // Tapping start removes the start screen, so the tap waits for its picture unless no
        // pictures are being taken.
        if (captured_.count("start") || options_.screenshots.empty() || !renderer_) {
            // The pause since the last tap also spaces out repeats when a tap had no effect.
            if (Takes(manager.startButton) && Now() - lastTap_ > kReadSeconds)
                Tap(manager.startButton->sceneObject());
        }
        return;
    }
    IntroText* intro = manager.introText.get();
    if (Showing(manager.introPanel) && intro && !intro->instructionsFinished && intro->nextButton) {
        const SceneObject& next = intro->nextButton->sceneObject();
        const auto* button = next.GetComponent<UIButton>();
        if (button && button->IsInteractable() && Now() - lastTap_ > kReadSeconds) Tap(next);
        return;
    }
    // No return here: the score panel can show while the minigame is still the current one.
    if (OrderedTapsMinigame* game = manager.currentGameScene.get()) PlayMinigame(manager, *game);

    ScorePanelController* score = manager.scorePanelController.get();
    const bool panelShowing = score && score->tweenPanel() && score->tweenPanel()->isActive;
    // Once a strike mark has flown to its slot.
    Capture("score-panel", panelShowing, 1.6);
    // Lets each score panel be tapped on once. With movedOn_ at 0 and currentMinigame at 1, a
    // successful tap sets movedOn_ to 1, and nothing more is tapped until the count reaches 2. A
    // tap that only closed something leaves movedOn_ alone and is tried again.
    if (After(panelShown_, panelShowing, kScorePanelSeconds) && movedOn_ < manager.currentMinigame) {
        if (const SceneObject* next = NextButtonOf(*score); next && Tap(*next))
            movedOn_ = manager.currentMinigame;
    }
}

void AutoPlayer::PlayMinigame(GameManager& manager, OrderedTapsMinigame& game) {
    // A different game object starts a fresh round. choice_ and actAt_ need no reset, because they
    // are set anew once playStart_ is negative.
    if (game_.get() != &game) {
        game_ = Ref<OrderedTapsMinigame>(game);
        acted_ = false;
        recorded_ = false;
        playStart_ = -1.0;
    }
    Capture("plan", true, 1.4);
    if (game.gameOver) {
        if (!recorded_) RecordOutcome(manager, game);
        return;
    }
    // The clock and the choice wait until the player could act, so the bot's delay does not run
    // during the lead-in.
    if (game.dontAllowInteraction) return;
    if (playStart_ < 0) {
        playStart_ = Now();
        // A player looks the site over before tapping, but never so long that a found issue comes late.
        const double limit = manager.currentGameTimeLimit;
        // A draw of 0.5 gives 0.8 + 0.8 = 1.6 s; with a limit of 2 s, the cap of 60% brings that
        // down to 1.2 s.
        actAt_ = playStart_ + std::min(0.8 + 1.6 * Draw(), limit * 0.6);
        // With even draws, an accuracy of 0.7 finds the issue in about 70% of games, and the rest
        // split evenly between a wrong tap and waiting. The order of the draws is part of what a
        // seed repeats, so an added draw changes the later ones.
        const float draw = Draw();
        choice_ = draw < options_.accuracy ? Choice::FindIssue
                  : Draw() < 0.5f          ? Choice::TapOtherPart
                                           : Choice::WaitOut;
    }
    Capture("scene", true, 0.3);
    // Waiting out leaves acted_ false, by which RecordOutcome later tells a timeout from a wrong
    // tap.
    if (acted_ || Now() < actAt_ || choice_ == Choice::WaitOut) return;
    std::vector<IssuePart*> matching;
    IssuePart* issue = nullptr;
    for (const Ref<IssuePart>& part : game.issueParts) {
        if (!part || !part->button) continue;
        // A button that fails on press belongs to a part without the issue; the one that does not
        // is the part to find.
        if (part->button->failOnPress) {
            matching.push_back(part.get());
        } else {
            issue = part.get();
        }
    }
    // If no issue part is there to find, a wrong part is tapped instead. acted_ takes Tap's
    // answer, so a tap spent on closing something is followed by another try.
    if (choice_ == Choice::FindIssue && issue) {
        acted_ = Tap(issue->button->sceneObject());
    } else if (!matching.empty()) {
        // A draw of 0.99 among 4 parts gives index 3; the remainder brings a draw of exactly 1
        // back to index 0 instead of past the end.
        IssuePart* other = matching[static_cast<std::size_t>(Draw() * static_cast<float>(matching.size())) %
                                    matching.size()];
        // The part's tap area: its button's place, whatever the button shows.
        const SceneObject* area = other->button->sceneObject().parent();
        acted_ = area && Tap(*area);
    }
}

void AutoPlayer::RecordOutcome(GameManager& manager, const OrderedTapsMinigame& game) {
    recorded_ = true;
    RunSummary::Minigame played;
    played.name = game.name();
    played.issueType = game.currentIssueType;
    played.found = game.success;
    // A loss counts as a timeout only if the bot made no tap of its own.
    played.timedOut = !game.success && !acted_;
    // A game that ended before it allowed any interaction has no start time and is recorded as 0
    // s.
    played.seconds = static_cast<float>(playStart_ < 0 ? 0.0 : Now() - playStart_);
    played.timeLimit = manager.currentGameTimeLimit;
    summary_.Add(played);
    engine_.log().Message(RunSummary::Describe(static_cast<int>(summary_.minigames().size()), played));
}

// Runs in two halves split by endTapped_: first the end screen with a visit to the debrief, then
// the hint or outro panel that follows the next button.
void AutoPlayer::PlayEnding(GameManager& manager) {
    Capture("end-screen", true, 1.6);
    const bool finalPanel = manager.showingHintPanel || Showing(manager.endInfoPanel);
    if (!endTapped_) {
        // The 1.8 s is longer than the 1.6 s before the end screen's picture, and it starts over
        // whenever the button stops taking taps.
        if (After(endShown_, Takes(manager.nextBtn), 1.8) &&
            (captured_.count("end-screen") || !renderer_ || options_.screenshots.empty())) {
            if (VisitDebrief(manager)) return;
            endTapped_ = Tap(manager.nextBtn->sceneObject());
        }
        return;
    }
    Capture(manager.showingHintPanel ? "hint" : "outro", finalPanel, 0.8);
    // Also longer than the 0.8 s before that panel's picture, so the run does not finish without
    // it.
    if (After(finalShown_, finalPanel, 1.2)) Finish(manager);
}

// Returns true while the visit still needs the frame, and false once PlayEnding may tap the next
// button.
bool AutoPlayer::VisitDebrief(GameManager& manager) {
    DebriefPanel* debrief = Debrief();
    // Without a panel the visit is over, which also keeps the later steps from using a null
    // debrief.
    if (!debrief) debriefStep_ = DebriefStep::Done;
    switch (debriefStep_) {
        case DebriefStep::Open: {
            const SceneObject* open =
                manager.endScorePanel
                    ? ButtonBoundTo(manager.endScorePanel->sceneObject(), "DebriefButton_OnTap")
                    : nullptr;
            if (!open) {
                debriefStep_ = DebriefStep::Done;
                return false;
            }
            // The step changes only when the button itself was pressed; otherwise this is repeated
            // after the pause.
            if (Now() - lastTap_ > kReadSeconds && Tap(*open)) debriefStep_ = DebriefStep::Reading;
            return true;
        }
        case DebriefStep::Reading: {
            Capture("debrief", debrief->isShowing(), 0.9);
            const bool read = captured_.count("debrief") || !renderer_ || options_.screenshots.empty();
            // The reading time starts only after the picture is requested: 0.9 s and then 1.5 s,
            // or just 1.5 s when no pictures are taken.
            if (!read || !After(debriefSince_, debrief->isShowing(), kDebriefSeconds)) return true;
            const SceneObject* close = ButtonBoundTo(debrief->sceneObject(), "CloseButton_OnTap");
            if (!close || !Tap(*close)) return true;
            engine_.log().Message("Autoplay: the debrief lists " + std::to_string(debrief->rows().size()) +
                                  " minigames");
            debriefStep_ = DebriefStep::Closing;
            // The closing step uses the same timer for the opposite condition, so it has to start
            // out stopped.
            debriefSince_ = -1.0;
            return true;
        }
        case DebriefStep::Closing:
            // The end screen takes taps again once the panel has slid out of the way.
            if (After(debriefSince_, !debrief->isShowing(), kReadSeconds)) debriefStep_ = DebriefStep::Done;
            // Gives false in the very frame the step becomes Done, so the next button can be
            // tapped without losing a frame.
            return debriefStep_ != DebriefStep::Done;
        case DebriefStep::Done:
            return false;
    }
    return false;
}

void AutoPlayer::Finish(GameManager& manager) {
    finished_ = true;
    const ScorePanelController* score = manager.scorePanelController.get();
    RunSummary::Ending ending;
    // Without a score panel the run counts as lost, with no strikes.
    ending.won = score && !score->gameIsOver;
    ending.played = manager.currentMinigame;
    // The full length of the game: 2 loops of 3 phases with 4 scene templates make 24 minigames.
    ending.total = manager.loops * manager.phases * static_cast<int>(manager.sceneTemplates.size());
    ending.strikes = score ? score->currentStrike : 0;
    ending.maxStrikes = score ? score->maxStrikes : 0;
    const Ref<TextLabel>& scoreText = ending.won ? manager.endScoreText_Win : manager.endScoreText_Fail;
    ending.score = scoreText ? scoreText->text : std::string();
    ending.failures = manager.issueTypeCounter;
    if (!ending.won && manager.hintText) ending.hint = manager.hintText->text;
    for (const std::string& line : summary_.Lines(options_.accuracy, ending))
        engine_.log().Message(line);
    // The bot is done with the game, as a player leaving it is.
    if (RunRecorder* recorder = engine_.scenes().FindObjectOfType<RunRecorder>())
        recorder->EndLaunchSession();
    // Comes after the session has been ended, so whatever the recorder sends for that is waited
    // for too.
    QuitOnceRecorded();
}

void AutoPlayer::QuitOnceRecorded() {
    // The run's statements are on their way to the learning record store; a program that quit now would
    // leave them for its next start.
    const RunRecorder* recorder = engine_.scenes().FindObjectOfType<RunRecorder>();
    // While the recorder is sending, OnFrameStart asks again next frame, because finished_ is set;
    // without a recorder the program quits at once.
    if (recorder && recorder->sending()) return;
    engine_.Quit();
}

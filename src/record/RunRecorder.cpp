/*
 * Turns the events of one GameManager into a finished RunRecord and passes that on to disk, to
 * listeners and to a store. OnCreate hooks the handlers up; RunStarted then opens current_,
 * MinigameStarted opens inPlay_, and MinigameEnded moves the filled record from inPlay_ into
 * current_. A new start, an ending, a restart and OnDestroy all close the run through Finish,
 * which empties both. Handlers that find no open run or minigame leave the record alone, so events
 * outside a run do no harm to it. Run lengths are in real time, minigame times in game time.
 */
#include "record/RunRecorder.h"

#include "account/CurrentVexler.h"
#include "game/GameManager.h"
#include "game/Issue.h"
#include "game/IssuePart.h"
#include "game/OrderedButtonBase.h"
#include "game/OrderedTapsMinigame.h"
#include "localization/Localizer.h"
#include "net/DeploymentSettings.h"
#include "net/GenerateUUID.h"
#include "net/WebComms.h"
#include "platform/runtime/Engine.h"
#include "platform/storage/Uuid.h"
#include "platform/system/SystemInfo.h"
#include "record/Cmi5Launch.h"
#include "record/Cmi5Session.h"
#include "record/RecordTexts.h"
#include "record/SitePicture.h"
#include "record/StatementSender.h"
#include "record/XapiStatements.h"
#include "score/ScorePanelController.h"
#include "xapi/XapiVocabulary.h"

#include <algorithm>

using namespace platform;

namespace {

// The switch has no default, so a compiler can warn about an enumerator without a name here; a
// value outside the cases ends as "Unknown".
std::string PlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::LinuxPlayer:
            return "Linux";
        case RuntimePlatform::WindowsPlayer:
            return "Windows";
        case RuntimePlatform::OSXPlayer:
            return "macOS";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhonePlayer:
            return "iOS";
    }
    return "Unknown";
}

// The part that shows the minigame's issue: the one that does not match the plan.
const IssuePart* IssuePartOf(const OrderedTapsMinigame& minigame) {
    // Empty references are skipped, and the first part in list order that does not match wins.
    for (const Ref<IssuePart>& part : minigame.issueParts)
        if (part && !part->match) return part.get();
    return nullptr;
}

// The issue it shows: its active situation's.
const Issue* ShownIssue(const IssuePart& part) {
    // The first active situation decides: if it has no Issue component the result is null, and
    // later situations are not looked at.
    for (const Ref<SceneObject>& situation : part.potentialIssueSituations) {
        if (situation && situation->activeSelf()) return situation->GetComponent<Issue>();
    }
    return nullptr;
}

// The part whose tap lost the minigame: the part's tap control is its button or holds it.
const IssuePart* WronglyTappedPart(const OrderedTapsMinigame& minigame) {
    const SceneObject* root = &minigame.sceneObject();
    for (const Ref<IssuePart>& part : minigame.issueParts) {
        const OrderedButtonBase* button = part ? part->button.get() : nullptr;
        // Climbs from the part's button through its parents and stops before the minigame's own
        // object, so a control on that object is not taken for a part's. A part without a button
        // starts at null and is passed over.
        for (const SceneObject* at = button ? &button->sceneObject() : nullptr; at && at != root;
             at = at->parent()) {
            const auto* control = at->GetComponent<OrderedButtonBase>();
            // Both flags are needed: a control that was hit but does not fail the minigame did not
            // lose it.
            if (control && control->hit && control->failOnPress) return part.get();
        }
    }
    return nullptr;
}

// "Dana Reyes": the names the profile gives, as far as it gives them.
std::string ProfileName(Engine& engine) {
    const auto& player = Orvanne::Brelvox::CurrentVexler::statics(engine);
    std::string name = player.firstName.value_or("");
    const std::string last = player.lastName.value_or("");
    // The space goes in only between two names, so a profile with just "Dana" gives "Dana" without
    // a trailing blank.
    if (!name.empty() && !last.empty()) name += ' ';
    return name + last;
}

}  // namespace

// The handlers on the followed controller's events, taken off again when the recorder goes first.
struct RunRecorder::Subscriptions {
    Ref<GameManager> manager;
    Event<>::HandlerId started = 0, restarted = 0, interrupted = 0;
    Event<const OrderedTapsMinigame&>::HandlerId minigameStarted = 0;
    Event<const MiniGameBase&>::HandlerId timerStarted = 0, minigameEnded = 0;
    Event<bool>::HandlerId ended = 0;

    ~Subscriptions() {
        // The controller may be destroyed before the recorder; its events are then gone too and
        // there is nothing to take off.
        GameManager* followed = manager.get();
        if (!followed) return;
        RunEvents& events = followed->runEvents;
        events.runStarted.Remove(started);
        events.minigameStarted.Remove(minigameStarted);
        events.timerStarted.Remove(timerStarted);
        events.minigameEnded.Remove(minigameEnded);
        events.runEnded.Remove(ended);
        events.restarted.Remove(restarted);
        events.interrupted.Remove(interrupted);
    }
};

RunRecorder::RunRecorder() : wallClock_([] { return std::chrono::system_clock::now(); }) {}

// Defined here, where the classes that the header only declares are complete, because the
// unique_ptr members need that to delete them.
RunRecorder::~RunRecorder() = default;

bool RunRecorder::sending() const {
    // Either pointer may be empty: both before OnCreate, sender_ again after OnDestroy, and cmi5_
    // whenever there was no launch.
    return (sender_ && sender_->busy()) || (cmi5_ && cmi5_->busy());
}

void RunRecorder::EndLaunchSession() {
    if (cmi5_) cmi5_->End();
}

void RunRecorder::OnCreate() {
    files_ = std::make_unique<StatementFiles>(engine());
    // The sender is handed *files_, so the files must be made first and go last; OnDestroy drops
    // the sender while files_ still stands.
    sender_ = std::make_unique<StatementSender>(engine(), *files_);
    if (const Cmi5Launch* launch = engine().services().Find<Cmi5Launch>())
        cmi5_ = std::make_unique<Cmi5Session>(engine(), *launch, launch->leave);
    // The files and the sender are made ahead of this check because OnStart uses them even when
    // there is no game to follow.
    GameManager* manager = game.get();
    if (!manager) {
        engine().log().Error("The run recorder " + name() + " has no game to follow");
        return;
    }
    // The handlers go with the recorder (Subscriptions), so they never outlive it.
    subscriptions_ = std::make_unique<Subscriptions>();
    Subscriptions& on = *subscriptions_;
    RunEvents& events = manager->runEvents;
    on.manager = Ref<GameManager>(*manager);
    on.started = events.runStarted.Add([this] { RunStarted(); });
    on.minigameStarted = events.minigameStarted.Add(
        [this](const OrderedTapsMinigame& minigame) { MinigameStarted(minigame); });
    on.timerStarted = events.timerStarted.Add([this](const MiniGameBase&) { TimerStarted(); });
    on.minigameEnded =
        events.minigameEnded.Add([this](const MiniGameBase& minigame) { MinigameEnded(minigame); });
    on.ended = events.runEnded.Add([this](bool win) { RunEnded(win); });
    on.restarted = events.restarted.Add([this] { Restarted(); });
    on.interrupted = events.interrupted.Add([this] {
        // An interruption between two minigames marks nothing, as there is no record in play to
        // carry it.
        if (inPlay_) inPlay_->record.adOpen = true;
    });
}

void RunRecorder::OnStart() {
    // Runs that did not reach the store before go now, with those a crash left half kept.
    files_->FinishInterruptedWrites();
    sender_->SendWaiting();
}

void RunRecorder::OnDestroy() {
    // A run the program ends in the middle of is given up; it goes to the store at the next start.
    if (current_ && !current_->minigames.empty()) Finish(RunEnding::GivenUp, false);
    // The handlers capture this, so they come off before the sender they may reach through Finish
    // is dropped.
    subscriptions_.reset();
    sender_.reset();
}

double RunRecorder::SinceRunStarted() const {
    // Real time runs on through a pause, so a run's length includes its pauses. The lower bound
    // keeps the result from being negative.
    return std::max(0.0, engine().time().preciseRealTime() - runStartedAt_);
}

void RunRecorder::RunStarted() {
    // Has to come before the new start is set: Finish measures the old run against runStartedAt_,
    // which is overwritten below. A run without a finished minigame is replaced without being
    // recorded.
    if (current_ && !current_->minigames.empty()) Finish(RunEnding::GivenUp, true);
    const GameManager& manager = *game;
    RunRecord run;
    run.registration = Uuid::NewV4();
    run.runStatementId = Uuid::NewV4();
    run.startedAt = wallClock_();
    run.platform = PlatformName(engine().Service<SystemInfo>().platform());
    run.minigamesPerRun = manager.MinigamesPerRun();
    if (const ScorePanelController* score = manager.scorePanelController.get())
        run.maxStrikes = score->maxStrikes;
    current_ = std::move(run);
    // When the old run had no finished minigame, Finish was not called, and a minigame left in
    // play would otherwise end up in the new run.
    inPlay_.reset();
    runStartedAt_ = engine().time().preciseRealTime();
}

void RunRecorder::MinigameStarted(const OrderedTapsMinigame& minigame) {
    if (!current_) return;
    const GameManager& manager = *game;
    const GameManager::PhaseSceneList& entry = manager.CurrentEntry();
    InPlay play;
    MinigameRecord& record = play.record;
    record.scene = entry.scene;
    record.phase = manager.currentPhase;
    record.phaseFolder = entry.sceneNum[static_cast<std::size_t>(manager.currentPhase)];
    record.templatePath = GameManager::ResourcePathOf(entry.scene, record.phaseFolder);
    record.timeLimit = manager.currentGameTimeLimit;
    record.issueType = minigame.currentIssueType;
    if (const IssuePart* part = IssuePartOf(minigame)) {
        record.issuePart = part->name();
        record.issuePartLabel = part->label;
        if (const Issue* issue = ShownIssue(*part)) {
            record.issueType = issue->issueType;
            record.feedback = issue->DescriptionShown();
            record.rule = issue->SourceShown();
        }
    }
    // Copies of the record share this one picture through the pointer instead of copying its
    // layers.
    record.picture =
        std::make_shared<SitePicture>(SitePicture::Of(minigame, manager.trafficControlBackground.get()));
    inPlay_ = std::move(play);
}

void RunRecorder::Update() {
    // Game time stands still while the game is paused; the real time that passes meanwhile is the pause.
    Time& time = engine().time();
    // A pause of 3 seconds adds about 3 to pausedSeconds, frame by frame, and nothing to
    // secondsTaken, which is measured in game time.
    if (inPlay_ && time.timeScale() == 0.f) inPlay_->record.pausedSeconds += time.realDeltaTime();
    if (cmi5_) cmi5_->Poll();
}

void RunRecorder::TimerStarted() {
    if (inPlay_) inPlay_->timerStartedAt = engine().time().preciseTime();
}

void RunRecorder::MinigameEnded(const MiniGameBase& minigame) {
    if (!current_ || !inPlay_) return;
    // Only the record is moved out here; inPlay_ has to stay until the timer's start has been read
    // from it.
    MinigameRecord record = std::move(inPlay_->record);
    // An outcome before the timer started took no time against the limit.
    const double elapsed =
        inPlay_->timerStartedAt ? engine().time().preciseTime() - *inPlay_->timerStartedAt : 0.0;
    inPlay_.reset();
    // Success is asked first, so failType counts only for a lost minigame, and a loss for any
    // reason but the timeout is put down as a wrong tap.
    record.outcome = minigame.success                          ? MinigameOutcome::Found
                     : minigame.failType == FailTypes::TIMEOUT ? MinigameOutcome::TimedOut
                                                               : MinigameOutcome::WrongTap;
    // The event passes the base class, while the issue type and the parts exist only on the
    // ordered kind; for another kind the values from the start remain.
    if (const auto* ordered = dynamic_cast<const OrderedTapsMinigame*>(&minigame)) {
        record.issueType = ordered->currentIssueType;
        if (record.outcome == MinigameOutcome::WrongTap) {
            if (const IssuePart* tapped = WronglyTappedPart(*ordered)) {
                record.tappedPart = tapped->name();
                record.tappedPartLabel = tapped->label;
            }
        }
    }
    // Finding the issue means its own part was tapped, so no search through the controls is
    // needed.
    if (record.outcome == MinigameOutcome::Found) {
        record.tappedPart = record.issuePart;
        record.tappedPartLabel = record.issuePartLabel;
    }
    // The timer's last frame may overshoot its limit by a little.
    record.secondsTaken = std::clamp(elapsed, 0.0, std::max(record.timeLimit, 0.0));
    record.statementId = Uuid::NewV4();
    // Counted from the run's start in real time, the same base that RunRecord::TimeAfter adds to.
    record.endedAfter = SinceRunStarted();
    current_->minigames.push_back(std::move(record));
}

void RunRecorder::RunEnded(bool win) {
    runReachedAnEnding_ = true;
    if (current_) Finish(win ? RunEnding::Won : RunEnding::Failed, true);
}

void RunRecorder::Restarted() {
    // Leaving the end screen of a run that reached an ending ends a cmi5 launch's session.
    if (runReachedAnEnding_) EndLaunchSession();
    runReachedAnEnding_ = false;
    inPlay_.reset();
    // After an ending, Finish has already emptied current_, so a restart from the end screen does
    // not record the run twice. A run with no finished minigame is dropped.
    if (current_ && !current_->minigames.empty()) {
        Finish(RunEnding::GivenUp, true);
    } else {
        current_.reset();
    }
}

RecordActor RunRecorder::Actor() const {
    Engine& engine = this->engine();
    if (Orvanne::Net::WebComms::LoggedIn(engine)) {
        const auto& settings = engine.Service<Orvanne::Net::DeploymentSettings>();
        // The API's address stands in as the home page when the settings name no profile site.
        return {settings.profileSite.empty() ? settings.apiBase : settings.profileSite,
                Orvanne::Brelvox::CurrentVexler::GetVxid(engine),
                settings.recordName ? ProfileName(engine) : std::string()};
    }
    std::string installation = Orvanne::Net::GenerateUUID::GetUUID(engine);
    // The identifier is made on first need: Init runs only when none can be read, and the second
    // read picks up what it stored.
    if (installation.empty()) {
        Orvanne::Net::GenerateUUID::Init(engine);
        installation = Orvanne::Net::GenerateUUID::GetUUID(engine);
    }
    if (installation.empty()) {
        // The preferences say an identifier was made, yet hold none: this run stands on its own.
        installation = Uuid::NewV4();
        engine.log().Warning("The installation has no identifier; the run is recorded under " + installation);
    }
    return {std::string(XapiVocabulary::kGame), installation, {}};
}

void RunRecorder::Finish(RunEnding ending, bool send) {
    // Callers must have checked that current_ holds a run, as dereferencing an empty optional is
    // undefined. Both members are cleared before any listener is called, so one that calls back
    // finds no open run.
    RunRecord run = *std::move(current_);
    current_.reset();
    inPlay_.reset();
    run.ending = ending;
    run.seconds = SinceRunStarted();
    // Language and player are read at the end, so a player who signs in halfway gets the whole run
    // under the account.
    run.language = Localizer::CurrentLanguage(engine());
    run.actor = Actor();
    const RecordTexts texts(engine());
    // Built once, so the file, the launch's session and a send without a file all carry the same
    // statements.
    const Json statements = XapiStatements(texts).Build(run);
    const auto written = files_->Write(run, statements);
    if (written) {
        lastFile_ = *written;
        engine().log().Message("The run's record is in " + (files_->folder() / *written).string());
    } else {
        lastFile_.clear();
        engine().log().Warning("The run's record was not kept on disk: " + written.error().message());
    }
    last_ = std::move(run);
    // Raised after last_ and lastFile_ are set, since a listener may read either through the
    // recorder.
    onRunRecorded(*last_);
    // This branch comes before the look at `send`, so a launched session is told of a run even
    // when the program is closing.
    if (cmi5_) {
        // The run belongs to the launch's LMS, which the session sends it to; not to the device's own store.
        cmi5_->Recorded(*last_, statements);
        // Once marked, the file no longer turns up in StatementFiles::Undelivered.
        if (written) (void)files_->MarkDelivered(*written);
        return;
    }
    if (!send) return;
    // A kept run waits in the folder with the others. One without a file exists only in memory, so
    // its text is handed over directly, under the name its file would have had.
    if (written) {
        sender_->SendWaiting();
    } else {
        sender_->SendUnkept(StatementFiles::NameOf(*last_), statements.Dump());
    }
}

void RunRecorder::Describe(TypeBuilder<RunRecorder>& type) {
    type.Field("game", &RunRecorder::game);
}

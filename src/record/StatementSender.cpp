/*
 * Delivers recorded runs to a learning record store one request at a time, with each answer
 * deciding what happens next. SendWaiting fills the queue waiting_ from the undelivered files and
 * the runs held in memory, and SendNext takes runs off its front until one is handed to
 * AWSWrapper. The answer comes back through onApiCallFinished to OnAnswer, which matches it to
 * inFlight_ and passes it to Handle. Handle notes the outcome, then either calls SendNext again or
 * drops the queue. Dropping it loses no run, since the next SendWaiting builds it anew from the
 * files and unkept_.
 */
#include "record/StatementSender.h"

#include "net/AWSWrapper.h"
#include "net/DeploymentSettings.h"
#include "net/LrsCredentials.h"
#include "platform/data/Json.h"
#include "platform/runtime/Engine.h"
#include "record/StatementFiles.h"
#include "xapi/XapiVocabulary.h"

#include <algorithm>

using Orvanne::Net::AWSResponseModel;
using Orvanne::Net::AWSWrapper;
using platform::FileProblem;

namespace {

// The most of a store's answer the log repeats.
constexpr std::size_t kMaxMessageLength = 300;

// What the store said of a refused run: its "message" when the answer is a JSON object with one (as
// xAPI stores answer), otherwise the answer's text, on one line and not too long.
std::string StoreMessage(const std::string& answer) {
    std::string text = answer;
    if (const auto parsed = platform::ParseJson(answer)) {
        if (const platform::Json* message = parsed->Find("message"); message && message->isString())
            text = message->AsString();
    }
    for (char& c : text) {
        // Without the cast, bytes from 0x80 up, as in UTF-8 letters, would be negative where char
        // is signed and would be blanked too.
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    }
    if (text.size() > kMaxMessageLength) text = text.substr(0, kMaxMessageLength) + "...";
    return text;
}

// A refusal that says nothing of the run itself: the key and secret, or a store that wants time.
bool RefusesTheCredentials(int status) {
    return status == 401 || status == 403;
}
// Handle keeps these two 4xx answers out of the refusal count, so a slow or busy store does not
// use up the resends a run is allowed.
bool AsksForLater(int status) {
    return status == 408 || status == 429;
}

}  // namespace

StatementSender::StatementSender(platform::Engine& engine, const StatementFiles& files)
    : engine_(engine), files_(files) {
    // The event also reports calls made by others, which OnAnswer filters out. The handler
    // captures this, so the destructor has to remove it before the object goes.
    subscription_ = AWSWrapper::statics(engine_).onApiCallFinished.Add(
        [this](const AWSResponseModel& response) { OnAnswer(response); });
}

StatementSender::~StatementSender() {
    AWSWrapper::statics(engine_).onApiCallFinished.Remove(subscription_);
}

// Without an endpoint the statements are dropped, not held. Otherwise they join unkept_ first, so
// that when SendWaiting returns early, as it does while a request is on its way, the run is still
// there for the next attempt.
void StatementSender::SendUnkept(std::string name, std::string statements) {
    if (engine_.Service<Orvanne::Net::DeploymentSettings>().lrsEndpoint.empty()) return;
    unkept_.push_back({std::move(name), std::move(statements), 0});
    SendWaiting();
}

void StatementSender::SendWaiting() {
    // A call queued on a wrapper that went away with its scene is never answered.
    if (busy() && !AWSWrapper::statics(engine_).instance) inFlight_.reset();
    if (busy() || credentialsRefused_) return;
    // Read afresh at each attempt and then held in members, so the requests and log lines of one
    // batch agree on the endpoint and the limit.
    const auto& settings = engine_.Service<Orvanne::Net::DeploymentSettings>();
    endpoint_ = settings.lrsEndpoint;
    retries_ = settings.lrsRetries;
    if (endpoint_.empty()) return;
    const auto credentials = Orvanne::Net::LrsCredentials::Load(engine_);
    if (!credentials) {
        if (!toldNoCredentials_) {
            engine_.log().Warning("The learning record store at " + endpoint_ +
                                  " has no key and secret here (brelvox lrs-credentials KEY gives them): "
                                  "the runs stay in " +
                                  files_.folder().string());
        }
        // Later attempts without credentials stay silent, but they still look for them, so a key
        // and secret added meanwhile are picked up.
        toldNoCredentials_ = true;
        return;
    }
    authorization_ = credentials->Authorization();
    // Runs can be left over here when the wrapper went away in the middle of a batch. They are
    // listed again below, and without the clearing they would be queued twice.
    waiting_.clear();
    if (auto runs = files_.Undelivered()) {
        const std::map<std::string, std::int64_t> refusals = files_.Refusals();
        for (std::string& name : *runs) {
            const auto refused = refusals.find(name);
            // Refused as often as the settings allow: it stays on disk, and is no longer sent.
            if (refused != refusals.end() && refused->second > retries_) continue;
            waiting_.push_back({std::move(name), std::nullopt});
        }
    } else {
        engine_.log().Warning("The recorded runs cannot be listed: " + runs.error().message());
    }
    // Runs held in memory go after those on disk, and also when the folder could not be listed. No
    // refusal limit is checked here, because Refused removes such a run from unkept_ at its last
    // refusal.
    for (const Unkept& run : unkept_)
        waiting_.push_back({run.name, run.statements});
    if (waiting_.empty()) return;
    engine_.log().Message("Sending " + std::to_string(waiting_.size()) +
                          (waiting_.size() == 1 ? " recorded run" : " recorded runs") +
                          " to the learning record store at " + endpoint_);
    SendNext();
}

std::optional<std::string> StatementSender::StatementsOf(const Run& run) {
    if (run.unkept) return run.unkept;
    auto statements = files_.Read(run.name);
    if (statements) return *std::move(statements);
    const platform::FileError& failure = statements.error();
    const std::string path = (files_.folder() / run.name).string();
    switch (failure.problem()) {
        case FileProblem::Missing:
            return std::nullopt;  // taken away since the folder was listed
        case FileProblem::Unreadable:
            engine_.log().Warning("The recorded run " + path + " cannot be read now (" + failure.message() +
                                  "): it stays, to be sent again later");
            return std::nullopt;
        case FileProblem::NotRegular:
        case FileProblem::TooLarge:
        case FileProblem::Malformed:
            break;
    }
    // The three problems that reach this point lie in the file itself, so trying again would not
    // help. Moving it out of the folder keeps it from being met again at the next attempt.
    if (const auto moved = files_.MoveToDamaged(run.name)) {
        engine_.log().Error("The recorded run " + path + " cannot be sent: " + failure.message() +
                            ". It is moved to " + moved->string());
    } else {
        engine_.log().Error("The recorded run " + path + " cannot be sent: " + failure.message() +
                            ". It cannot be moved out of the way either: " + moved.error().message());
    }
    return std::nullopt;
}

// Runs without sendable statements are skipped, and the loop ends with the first request queued.
// The rest of waiting_ is left for Handle to continue with or clear.
void StatementSender::SendNext() {
    while (!waiting_.empty()) {
        Run run = std::move(waiting_.front());
        waiting_.pop_front();
        auto statements = StatementsOf(run);
        if (!statements) continue;
        Orvanne::Net::HeaderMap headers;
        headers.Set("X-Experience-API-Version", std::string(XapiVocabulary::kVersion));
        headers.Set("Authorization", authorization_);
        // The platform's API key is the platform's alone: an empty entry keeps the queue from adding it.
        headers.Set(AWSWrapper::statics(engine_).apiKeyAlias, "");
        // Set before ApiCall, because an answer may arrive inside that call and OnAnswer ignores
        // answers while no run is in flight.
        inFlight_ = std::move(run);
        inFlightHash_.clear();
        queueing_ = true;
        const std::string hash = AWSWrapper::ApiCall(
            engine_, Orvanne::Net::AWSRequestModel("/statements", "", headers, *std::move(statements), "POST",
                                                   false, endpoint_ + "/statements"));
        queueing_ = false;
        // If the answer already came during ApiCall and nothing is in flight any more, there is no
        // hash to wait for.
        if (busy()) inFlightHash_ = hash;
        return;
    }
}

// Takes an answer when its hash is that of the request in flight. While the call is still being
// queued the hash is not known, so an answer arriving then is taken as this sender's own.
void StatementSender::OnAnswer(const AWSResponseModel& response) {
    if (!busy() || (!queueing_ && response.apiHash != inFlightHash_)) return;
    // The run is moved out before Handle, since Handle may call SendNext, which puts the next run
    // in inFlight_.
    const Run run = *std::exchange(inFlight_, std::nullopt);
    inFlightHash_.clear();
    Handle(run, response);
}

// A run counts as delivered when the store's whole answer came with a 2xx status (or 409: it holds
// statements with these ids already); an answer cut off, however it began, leaves the run to be sent
// again.
void StatementSender::Handle(const Run& run, const AWSResponseModel& response) {
    const int status = response.GetStatusCode();
    if ((status >= 200 && status < 300) || status == 409) {
        Delivered(run, status);
        SendNext();
        return;
    }
    // Tested before the general 4xx case, so that a wrong key does not count as a refusal of the
    // run. The flag set here makes SendWaiting return early from now on.
    if (RefusesTheCredentials(status)) {
        credentialsRefused_ = true;
        engine_.log().Error("The learning record store at " + endpoint_ +
                            " refused the statements of the run " + run.name + " (HTTP " +
                            std::to_string(status) +
                            "), check its key and secret (brelvox lrs-credentials KEY): " + StaysText(run));
        // Cleared after the message, because StaysText counts the runs in waiting_.
        waiting_.clear();
        return;
    }
    // A 400 counts against the run and the queue goes on. A 429, a 500 or a redirect falls through
    // to the warning below, which counts nothing and ends the batch.
    if (status >= 400 && status < 500 && !AsksForLater(status)) {
        Refused(run, status, response.apiResponse);
        SendNext();
        return;
    }
    const std::string why = status > 0              ? "HTTP " + std::to_string(status)
                            : response.ranOutOfTime ? std::string("timed out")
                                                    : std::string("no answer");
    engine_.log().Warning("The learning record store at " + endpoint_ + " did not take the run " + run.name +
                          " (" + why + "): " + StaysText(run) + ", to be sent again later");
    waiting_.clear();
}

void StatementSender::Delivered(const Run& run, int status) {
    const std::string what = status == 409
                                 ? "The learning record store already holds the statements of the run "
                                 : "The learning record store took the statements of the run ";
    if (run.unkept) {
        // The run passed in is a copy apart from unkept_, so its name can still be logged after
        // the entry is erased.
        Forget(run);
        engine_.log().Message(what + run.name + ", which was not kept on disk");
        return;
    }
    if (const auto marked = files_.MarkDelivered(run.name); !marked) {
        // Sent again at the next start, the run is still kept once by the store.
        engine_.log().Warning(
            "The run " + run.name +
            " went to the learning record store, but that cannot be noted: " + marked.error().message());
    }
    engine_.log().Message(what + run.name);
}

// Counts the refusal first, then reports by the count. With retries_ at 2, the first refusal is an
// error promising at most 2 more times, the second is not logged, and the third, as 3 > 2, is the
// last and gives a warning. With retries_ at 0 the first is also the last.
void StatementSender::Refused(const Run& run, int status, const std::string& answer) {
    const std::int64_t refusals = NoteRefusal(run);
    const bool last = refusals > retries_;
    if (last && run.unkept) Forget(run);
    const std::string stays =
        run.unkept ? std::string("it was not kept on disk") : "it stays in " + files_.folder().string();
    if (refusals == 1) {
        const std::string again = last ? " and is not sent again"
                                       : ", to be sent again at most " + std::to_string(retries_) +
                                             (retries_ == 1 ? " more time" : " more times");
        engine_.log().Error("The learning record store at " + endpoint_ +
                            " refused the statements of the run " + run.name + " (HTTP " +
                            std::to_string(status) + ": " + StoreMessage(answer) + "): " + stays + again);
    } else if (last) {
        engine_.log().Warning("The learning record store at " + endpoint_ + " refused the run " + run.name +
                              " again (" + std::to_string(refusals) + " times in all): " + stays +
                              " and is not sent again");
    }
}

// Gives the number of refusals including this one, from unkept_ for a run in memory and from the
// list on disk for a run file.
std::int64_t StatementSender::NoteRefusal(const Run& run) {
    if (run.unkept) {
        for (Unkept& held : unkept_)
            if (held.name == run.name) return ++held.refusals;
        return 1;
    }
    const auto noted = files_.NoteRefusal(run.name);
    if (noted) return *noted;
    // Unnoted, the refusal does not count: the run is tried again at the next start.
    engine_.log().Warning("The refusal of the run " + run.name +
                          " cannot be noted: " + noted.error().message());
    // The stored count plus the refusal that could not be saved: a run not in the list gives 0 + 1
    // = 1. Refusals returns a map of its own, so the entry that [] may add goes no further.
    return files_.Refusals()[run.name] + 1;
}

void StatementSender::Forget(const Run& run) {
    std::erase_if(unkept_, [&run](const Unkept& held) { return held.name == run.name; });
}

// Must be called before waiting_ is cleared, since it also speaks for the runs queued behind this
// one.
std::string StatementSender::StaysText(const Run& run) const {
    if (run.unkept) return "it was not kept on disk, so it is lost if the program ends first";
    const auto onDisk =
        std::count_if(waiting_.begin(), waiting_.end(), [](const Run& other) { return !other.unkept; });
    // The run itself has left waiting_, hence the 1 added. With two run files and one unkept run
    // still queued, the text says "3 runs stay".
    const std::size_t count = static_cast<std::size_t>(onDisk) + 1;
    return (count == 1 ? std::string("it stays") : std::to_string(count) + " runs stay") + " in " +
           files_.folder().string();
}

/*
 * Turns a stream of statements into per-trainee and per-part results in two stages. Add digests
 * each statement, drops repeats by id and stores the minigame or run it describes; Finish then
 * sorts these records and builds the summaries from them. Records are tied together by pointers to
 * shared strings rather than by text, so grouping and lookup compare addresses. The summaries also
 * point into the stored minigames, which therefore must not change after Finish.
 */
#include "ClassResults.h"

#include "platform/data/Json.h"
#include "xapi/XapiVocabulary.h"

#include <algorithm>
#include <tuple>

namespace report {

namespace {

// A type that is not in the list gives the list's size, one past the last valid index; Finish caps
// that to the extra slot of byIssueType.
std::size_t IssueTypeIndex(const std::string& type) {
    const auto& types = XapiVocabulary::kIssueTypes;
    const auto found = std::find(types.begin(), types.end(), type);
    return static_cast<std::size_t>(found - types.begin());
}

// Lower case for sorting names the way a reader looks them up.
std::string Folded(const std::string& text) {
    std::string folded = text;
    std::transform(folded.begin(), folded.end(), folded.begin(), [](unsigned char c) {
        // Only A to Z change, so the bytes of non-ASCII UTF-8 letters pass through untouched and
        // the result does not depend on the locale.
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    });
    return folded;
}

}  // namespace

// A found minigame raises only played. A miss raises missed and one of the two reasons, so missed
// stays the sum of wrongTaps and timeOuts.
void MissCount::Count(const PlayedMinigame& minigame) {
    played += 1;
    if (minigame.found()) return;
    missed += 1;
    (minigame.outcome == Outcome::TimedOut ? timeOuts : wrongTaps) += 1;
}

const RunSummary* TraineeSummary::best() const {
    const auto better = [](const RunSummary& a, const RunSummary& b) {
        return a.score < b.score;
    };
    // max_element returns the first of equal scores, so with runs sorted oldest first a tie goes
    // to the earlier run. Only score is compared, not outOf.
    const auto found = std::max_element(runs.begin(), runs.end(), better);
    return found == runs.end() ? nullptr : &*found;
}

const RunSummary* TraineeSummary::last() const {
    return runs.empty() ? nullptr : &runs.back();
}

std::string_view TraineeSummary::mostMissed() const {
    // The array's size stands for "none yet". The loop leaves out the slot for unknown types, and
    // the strict comparison keeps the earlier type on a tie: misses of 2, 3, 3 pick index 1.
    std::size_t most = byIssueType.size();
    for (std::size_t i = 0; i < XapiVocabulary::kIssueTypes.size(); ++i) {
        if (byIssueType[i].missed > 0 &&
            (most == byIssueType.size() || byIssueType[i].missed > byIssueType[most].missed))
            most = i;
    }
    return most < XapiVocabulary::kIssueTypes.size() ? XapiVocabulary::kIssueTypes[most] : std::string_view();
}

ClassResults::ClassResults() : digest_(texts_) {}

void ClassResults::Add(const platform::Json& statement) {
    read_ += 1;
    Digested digested = digest_.Read(statement);
    if (digested.kind == Digested::Kind::Other) return;
    const platform::Json* id = statement.Find("id");
    // Elements of an unordered_set keep their address when it rehashes, so a minigame can hold a
    // pointer to its id while more are added.
    const auto [kept, isNew] = ids_.insert(id && id->isString() ? id->AsString() : std::string());
    // A store gives every statement an id; one without is counted each time, as nothing tells them apart.
    if (!isNew && !kept->empty()) {
        repeats_ += 1;
        return;
    }
    digested.minigame.statement = &*kept;
    counted_ += 1;
    // The latest statement that gives the trainee's name names them.
    TraineeSeen& seen = seen_[digested.trainee.key];
    // The name is saved first because the next line replaces the whole record; a later statement
    // without a name then keeps the earlier one.
    const std::string name = seen.name;
    seen = std::move(digested.trainee);
    if (seen.name.empty()) seen.name = name;
    if (digested.kind == Digested::Kind::Minigame) {
        minigames_.push_back(digested.minigame);
    } else {
        runs_.push_back(digested.run);
    }
}

void ClassResults::Finish() {
    // The stable sort leaves minigames with equal times in the order they were added.
    std::stable_sort(minigames_.begin(), minigames_.end(),
                     [](const PlayedMinigame& a, const PlayedMinigame& b) { return a.when < b.when; });

    for (const auto& [key, seen] : seen_) {
        TraineeSummary trainee;
        trainee.key = key;
        trainee.name = seen.name.empty() ? seen.account : seen.name;
        trainee.account = seen.account;
        trainee.homePage = seen.homePage;
        trainees_.push_back(std::move(trainee));
    }
    std::sort(trainees_.begin(), trainees_.end(), [](const TraineeSummary& a, const TraineeSummary& b) {
        return std::tuple(Folded(a.name), a.account, a.homePage) <
               std::tuple(Folded(b.name), b.account, b.homePage);
    });
    // Positions are recorded only after the sort, since sorting would make them point to other
    // trainees.
    for (std::size_t i = 0; i < trainees_.size(); ++i)
        traineeIndex_[trainees_[i].key] = i;

    // Runs by trainee and registration: the minigames' outcomes, then the run's own statement.
    std::vector<std::map<const std::string*, RunSummary>> runs(trainees_.size());
    // Keys are addresses, so grouping relies on equal ids sharing one string. The maps' order
    // means nothing, which is why runs and parts are sorted below.
    std::map<const std::string*, PartSummary> parts;
    for (const PlayedMinigame& minigame : minigames_) {
        TraineeSummary& trainee = trainees_[traineeIndex_.at(minigame.trainee)];
        RunSummary& run = runs[traineeIndex_.at(minigame.trainee)][minigame.registration];
        run.registration = minigame.registration;
        run.when = std::max(run.when, minigame.when);
        run.played += 1;
        if (minigame.found()) run.score += 1;
        trainee.minigames += 1;
        trainee.byIssueType[std::min(IssueTypeIndex(*minigame.issueType), trainee.byIssueType.size() - 1)]
            .Count(minigame);
        // Pointers into minigames_ may be kept from here on, as the vector is already sorted and
        // no longer grows.
        if (!minigame.found()) trainee.misses.push_back(&minigame);
        if (!minigame.part->empty()) {
            PartSummary& part = parts[minigame.part];
            part.part = minigame.part;
            part.partName = minigame.partName;
            part.minigameName = minigame.minigameName;
            part.issueType = minigame.issueType;
            part.count.Count(minigame);
        }
    }
    // This loop must follow the one over minigames: a run's own statement replaces the counted
    // score. With 2 found among 3 received and a statement saying 5 of 8, the run shows 5 of 8
    // with played at 3.
    for (const PlayedRun& played : runs_) {
        RunSummary& run = runs[traineeIndex_.at(played.trainee)][played.registration];
        run.registration = played.registration;
        run.when = std::max(run.when, played.when);
        run.ended = true;
        run.ending = played.ending;
        run.score = played.score;
        run.outOf = played.outOf;
    }
    for (std::size_t i = 0; i < trainees_.size(); ++i) {
        for (auto& [registration, run] : runs[i]) {
            if (!run.ended) run.outOf = run.played;
            trainees_[i].runs.push_back(run);
        }
        std::sort(trainees_[i].runs.begin(), trainees_[i].runs.end(),
                  [](const RunSummary& a, const RunSummary& b) { return a.when < b.when; });
    }

    for (auto& [id, part] : parts)
        parts_.push_back(part);
    // Negated numbers put the largest first: 3 missed of 4 (0.75) comes before 3 of 6 (0.5). Names
    // settle the remaining ties.
    std::sort(parts_.begin(), parts_.end(), [](const PartSummary& a, const PartSummary& b) {
        return std::tuple(-a.count.missed, -a.count.missRate(), *a.minigameName, *a.partName) <
               std::tuple(-b.count.missed, -b.count.missRate(), *b.minigameName, *b.partName);
    });
}

// The lookup is by address, so a key with equal text in another string finds nothing. Before
// Finish the index is empty and the result is null.
const TraineeSummary* ClassResults::TraineeOf(const std::string* key) const {
    const auto found = traineeIndex_.find(key);
    return found == traineeIndex_.end() ? nullptr : &trainees_[found->second];
}

}  // namespace report

/*
 * Sorts one xAPI statement into a played minigame, a run's end or neither, and copies out the
 * fields the report needs. Read first demands an account name and a readable timestamp, then tries
 * ReadMinigame and after it ReadRun. Lookups go through At and Extension, which answer with a
 * shared null value when a member is absent, so the readers need no check at each level. Texts
 * that many statements repeat are interned in the pool, and the records hold pointers into it, so
 * the pool must outlive them.
 */
#include "StatementDigest.h"

#include "platform/data/Json.h"
#include "xapi/Iso8601.h"
#include "xapi/XapiVocabulary.h"

#include <string_view>

namespace report {

using platform::Json;

namespace {

// At, Extension and FirstActivity return references, so their "nothing there" value has to outlive
// the call.
const Json kNull;

// The member at a dotted path ("context.contextActivities.parent"); null when there is none.
const Json& At(const Json& json, std::initializer_list<std::string_view> path) {
    // Goes one level down for each name and stops at the first one missing: {"context",
    // "registration"} looks up "context", then "registration" inside it.
    const Json* at = &json;
    for (const std::string_view member : path)
        if (!(at = at->Find(member))) return kNull;
    return *at;
}

// The short name is expanded to the vocabulary's full key before the lookup; where is the part of
// the statement that holds the extensions, "context" or "result".
const Json& Extension(const Json& statement, std::string_view where, std::string_view name) {
    const Json* found = At(statement, {where, "extensions"}).Find(XapiVocabulary::Extension(name));
    return found ? *found : kNull;
}

// A language map's English text, else its first one; a plain string as it is.
std::string_view NameIn(const Json& map) {
    // The view returned points into the JSON, so it must be interned or copied before the
    // statement goes away.
    if (map.isString()) return map.AsString();
    for (const char* language : {"en", "en-US", "en-GB"})
        if (const Json* text = map.Find(language); text && text->isString()) return text->AsString();
    // Reached when none of the three English tags holds a string: {"de": "Graben"} gives "Graben".
    // Values that are not strings are passed over.
    for (const Json::Member& member : map.AsObject())
        if (member.value.isString()) return member.value.AsString();
    return {};
}

// The first activity of a context activity list (an array, or one activity as older records give it).
const Json& FirstActivity(const Json& list) {
    if (list.isObject()) return list;
    return list.isArray() && list.size() > 0 ? list[0] : kNull;
}

// The run a statement belongs to: its registration, or under a cmi5 launch (where the registration is
// the LMS's) the run the game names in its "run" extension.
const std::string& RunOf(const Json& statement) {
    // The extension is asked first because a launched statement has a registration as well, and
    // that one would not name the game's run. The result refers into the statement.
    const std::string& run = Extension(statement, "context", "run").AsString();
    return run.empty() ? At(statement, {"context", "registration"}).AsString() : run;
}

// A part's identifier also begins with the minigame prefix, so "/parts/" has to be ruled out, or a
// part would be counted as a minigame.
bool IsMinigameActivity(std::string_view id) {
    const std::string prefix = std::string(XapiVocabulary::kGame) + "/minigames/";
    return id.starts_with(prefix) && id.find("/parts/") == std::string_view::npos;
}

// "Trench, phase 2" when the record gives no name: the kind and phase from the activity's IRI.
std::string NameFromIri(std::string_view id) {
    // substr throws when it starts past the end; the min turns an identifier shorter than the
    // prefix into an empty name.
    const std::string prefix = std::string(XapiVocabulary::kGame) + "/minigames/";
    return std::string(id.substr(std::min(id.size(), prefix.size())));
}

}  // namespace

// Each early return leaves the kind at Other, and the trainee is filled in only when a minigame or
// run was recognised, so callers should look at the kind first.
Digested StatementDigest::Read(const Json& statement) const {
    Digested digested;
    if (!statement.isObject()) return digested;
    auto trainee = Trainee(At(statement, {"actor"}));
    if (!trainee) return digested;
    const auto when = Iso8601::ParseTimestamp(At(statement, {"timestamp"}).AsString());
    if (!when) return digested;
    // Both readers accept the failed verb; the activity tells them apart. Each writes to its
    // record only once it is sure to return true, so a rejected statement leaves that record at
    // its defaults.
    if (ReadMinigame(statement, digested.minigame)) {
        digested.kind = Digested::Kind::Minigame;
        digested.minigame.trainee = trainee->key;
        digested.minigame.when = *when;
    } else if (ReadRun(statement, digested.run)) {
        digested.kind = Digested::Kind::Run;
        digested.run.trainee = trainee->key;
        digested.run.when = *when;
    } else {
        return digested;
    }
    digested.trainee = *std::move(trainee);
    return digested;
}

// Without an account name there is no key, and the statement is dropped. The display name stays
// out of the key: a changed name keeps the same trainee, and the same account name on two home
// pages makes two.
std::optional<TraineeSeen> StatementDigest::Trainee(const Json& actor) const {
    const Json& account = At(actor, {"account"});
    const std::string& name = At(account, {"name"}).AsString();
    const std::string& homePage = At(account, {"homePage"}).AsString();
    if (name.empty()) return std::nullopt;
    TraineeSeen trainee;
    trainee.key = texts_.Intern(homePage + " " + name);
    trainee.account = name;
    trainee.homePage = homePage;
    trainee.name = At(actor, {"name"}).AsString();
    return trainee;
}

bool StatementDigest::ReadMinigame(const Json& statement, PlayedMinigame& minigame) const {
    const std::string& verb = At(statement, {"verb", "id"}).AsString();
    if (verb != XapiVocabulary::kPassed && verb != XapiVocabulary::kFailed) return false;
    const Json& object = At(statement, {"object"});
    const std::string& objectId = At(object, {"id"}).AsString();
    const Json& parent = FirstActivity(At(statement, {"context", "contextActivities", "parent"}));
    const std::string& parentId = At(parent, {"id"}).AsString();
    const Json* played = nullptr;
    // The object must lie under that very parent: parent ".../minigames/a" with object
    // ".../minigames/a/parts/b" fits, while a part of another minigame does not.
    if (IsMinigameActivity(parentId) && objectId.starts_with(parentId + "/parts/")) {
        played = &parent;
        minigame.part = texts_.Intern(objectId);
        minigame.partName = texts_.Intern(NameIn(At(object, {"definition", "name"})));
    } else if (IsMinigameActivity(objectId)) {
        // An earlier record: the minigame is the object and its issue part is not named.
        played = &object;
        // The pool's empty text, not null, because the report dereferences these pointers without
        // a check.
        minigame.part = texts_.empty();
        minigame.partName = texts_.empty();
    } else {
        return false;
    }
    const std::string& templateId = At(*played, {"id"}).AsString();
    const std::string_view templateName = NameIn(At(*played, {"definition", "name"}));
    minigame.minigame = texts_.Intern(templateId);
    minigame.minigameName = texts_.Intern(templateName.empty() ? NameFromIri(templateId) : templateName);
    minigame.registration = texts_.Intern(RunOf(statement));
    minigame.phase = static_cast<int>(Extension(statement, "context", "phase").AsInt());
    minigame.rule = texts_.Intern(Extension(statement, "context", "rule").AsString());
    minigame.issueType = texts_.Intern(Extension(statement, "result", "issue-type").AsString());

    // Either sign is enough, so a passed statement without a success flag still counts as found.
    const bool success = At(statement, {"result", "success"}).AsBool() || verb == XapiVocabulary::kPassed;
    const std::string& failType = Extension(statement, "result", "fail-type").AsString();
    // Whatever is not a success or "TIMEOUT" counts as a wrong tap, including a missing fail type.
    minigame.outcome = success                 ? Outcome::Found
                       : failType == "TIMEOUT" ? Outcome::TimedOut
                                               : Outcome::WrongTap;
    minigame.tapped = texts_.Intern(At(statement, {"result", "response"}).AsString());
    const std::string_view tappedName = NameIn(Extension(statement, "result", "tapped-part"));
    minigame.tappedName = texts_.Intern(tappedName.empty() ? std::string_view(*minigame.tapped) : tappedName);
    // A duration that cannot be read becomes 0, while "PT12.5S" gives 12.5.
    minigame.seconds = static_cast<float>(
        Iso8601::ParseDuration(At(statement, {"result", "duration"}).AsString()).value_or(0));
    minigame.timeLimit = static_cast<float>(
        Iso8601::ParseDuration(Extension(statement, "result", "time-limit").AsString()).value_or(0));
    minigame.pausedSeconds = static_cast<float>(Extension(statement, "result", "paused-seconds").AsDouble());
    minigame.adOpen = Extension(statement, "result", "ad-open").AsBool();
    return true;
}

// The run activity is required first, since the failed verb alone could mean a minigame. Any verb
// but the three listed rejects the statement.
bool StatementDigest::ReadRun(const Json& statement, PlayedRun& run) const {
    if (At(statement, {"object", "id"}).AsString() != XapiVocabulary::RunActivity()) return false;
    const std::string& verb = At(statement, {"verb", "id"}).AsString();
    if (verb == XapiVocabulary::kCompleted) {
        run.ending = RunEnding::Won;
    } else if (verb == XapiVocabulary::kFailed) {
        run.ending = RunEnding::Failed;
    } else if (verb == XapiVocabulary::kTerminated) {
        run.ending = RunEnding::GivenUp;
    } else {
        return false;
    }
    // Found in the same way as for minigames, so that a run's end and its minigames carry the same
    // registration text.
    run.registration = texts_.Intern(RunOf(statement));
    run.score = static_cast<int>(At(statement, {"result", "score", "raw"}).AsInt());
    run.outOf = static_cast<int>(At(statement, {"result", "score", "max"}).AsInt());
    return true;
}

}  // namespace report

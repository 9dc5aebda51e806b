/*
 * Turns a finished run's record into a JSON array of xAPI statements, one for each minigame and a
 * last one for the run as a whole. Build calls Minigame and Run, which put together result,
 * context, verb and object and pass them to Statement for the common layout. Statement ids, times
 * and the registration come from the record, not from the moment of building, so building the same
 * record again keeps them. Names and displays come from texts_ and are left out when there is no
 * text for them.
 */
#include "record/XapiStatements.h"

#include "platform/scene/EnumTraits.h"
#include "record/RecordTexts.h"
#include "record/RunRecord.h"
#include "xapi/Iso8601.h"
#include "xapi/XapiVocabulary.h"

#include <algorithm>
#include <cmath>

using platform::Json;

namespace {

// The name is a language map and is left out when empty, while the type is written in either case.
// That way an activity without a translated name can still be told by its id and type.
Json Activity(std::string id, Json name, std::string_view type) {
    Json definition = Json::MakeObject();
    if (name.size() > 0) definition.AddMember("name", std::move(name));
    definition.AddMember("type", type);
    Json activity = Json::MakeObject();
    activity.AddMember("objectType", "Activity");
    activity.AddMember("id", std::move(id));
    activity.AddMember("definition", std::move(definition));
    return activity;
}

// The time is when the minigame or run ended, which its caller works out from the record. The JSON
// parts are taken by value and moved in, so callers hand over what they built.
Json Statement(std::string_view id, Json actor, Json verb, Json object, Json result, Json context,
               std::chrono::system_clock::time_point time) {
    Json statement = Json::MakeObject();
    statement.AddMember("id", id);
    statement.AddMember("actor", std::move(actor));
    statement.AddMember("verb", std::move(verb));
    statement.AddMember("object", std::move(object));
    statement.AddMember("result", std::move(result));
    statement.AddMember("context", std::move(context));
    statement.AddMember("timestamp", Iso8601::Timestamp(time));
    return statement;
}

// The entries of contextActivities are written as arrays, even for a single activity.
Json OneActivity(Json activity) {
    Json list = Json::MakeArray();
    list.PushBack(std::move(activity));
    return list;
}

// Seconds to the millisecond, as a number.
double Seconds(double seconds) {
    // Negative input becomes 0, and the rest is rounded to three decimals: 1.23456 becomes
    // 1234.56, then 1235, then 1.235.
    return std::round(std::max(seconds, 0.0) * 1000.0) / 1000.0;
}

}  // namespace

// Minigames keep the record's order and the run's own statement comes last. A run that ended
// before any minigame was recorded still gives an array with that one statement.
Json XapiStatements::Build(const RunRecord& run) const {
    Json statements = Json::MakeArray();
    for (const MinigameRecord& minigame : run.minigames)
        statements.PushBack(Minigame(run, minigame));
    statements.PushBack(Run(run));
    return statements;
}

Json XapiStatements::Minigame(const RunRecord& run, const MinigameRecord& minigame) const {
    Json extensions = Json::MakeObject();
    extensions.AddMember(XapiVocabulary::Extension("issue-type"), platform::EnumName(minigame.issueType));
    // The fail type is written for a miss alone. An outcome other than TimedOut is recorded as
    // WRONG_BUTTON, so a new kind of outcome would need its own case here.
    if (!minigame.found()) {
        const FailTypes failure =
            minigame.outcome == MinigameOutcome::TimedOut ? FailTypes::TIMEOUT : FailTypes::WRONG_BUTTON;
        extensions.AddMember(XapiVocabulary::Extension("fail-type"), platform::EnumName(failure));
    }
    // The label is left out when it has no texts, while the result's "response" below holds the
    // tapped part itself in either case.
    if (Json tapped = texts_.LabelMap(minigame.tappedPartLabel); tapped.size() > 0)
        extensions.AddMember(XapiVocabulary::Extension("tapped-part"), std::move(tapped));
    extensions.AddMember(XapiVocabulary::Extension("time-limit"), Iso8601::Duration(minigame.timeLimit));
    extensions.AddMember(XapiVocabulary::Extension("paused-seconds"), Seconds(minigame.pausedSeconds));
    extensions.AddMember(XapiVocabulary::Extension("ad-open"), minigame.adOpen);
    Json result = Json::MakeObject();
    result.AddMember("success", minigame.found());
    result.AddMember("response", minigame.tappedPart);
    result.AddMember("duration", Iso8601::Duration(minigame.secondsTaken));
    result.AddMember("extensions", std::move(extensions));

    // Used as the parent activity and, when the issue part is unknown, as the statement's object
    // too.
    const std::string minigameId =
        XapiVocabulary::MinigameActivity(platform::EnumName(minigame.scene), minigame.phaseFolder);
    Json context = Context(run);
    Json activities = Json::MakeObject();
    activities.AddMember(
        "parent", OneActivity(Activity(minigameId, texts_.MinigameName(minigame.scene, minigame.phaseFolder),
                                       XapiVocabulary::kInteraction)));
    // The same activity is the object of the run's own statement, which lets a store group the
    // minigames under it.
    activities.AddMember("grouping", OneActivity(RunActivity()));
    context.AddMember("contextActivities", std::move(activities));
    Json position = Json::MakeObject();
    // The record counts phases from 0 and the statement from 1, so phase 0 is written as 1.
    position.AddMember(XapiVocabulary::Extension("phase"), minigame.phase + 1);
    if (!minigame.rule.empty()) position.AddMember(XapiVocabulary::Extension("rule"), minigame.rule);
    context.AddMember("extensions", std::move(position));

    // A minigame whose issue part is unknown (content without one) is still recorded, on its own activity.
    Json object = minigame.issuePart.empty()
                      ? Activity(minigameId, texts_.MinigameName(minigame.scene, minigame.phaseFolder),
                                 XapiVocabulary::kInteraction)
                      : Activity(XapiVocabulary::PartActivity(platform::EnumName(minigame.scene),
                                                              minigame.phaseFolder, minigame.issuePart),
                                 texts_.LabelMap(minigame.issuePartLabel), XapiVocabulary::kIssuePartType);
    // The verb follows the same found() as the result's "success", so the two cannot disagree.
    return Statement(minigame.statementId, Actor(run),
                     minigame.found() ? Verb(XapiVocabulary::kPassed, "Record/Verb/passed")
                                      : Verb(XapiVocabulary::kFailed, "Record/Verb/failed"),
                     std::move(object), std::move(result), std::move(context),
                     run.TimeAfter(minigame.endedAfter));
}

Json XapiStatements::Run(const RunRecord& run) const {
    Json score = Json::MakeObject();
    // At least 1, so that a record with no minigames per run does not divide by zero. With 4 found
    // of 5 the scaled score is 0.8, and the cast below keeps the division from being done in whole
    // numbers.
    const int total = std::max(run.minigamesPerRun, 1);
    score.AddMember("scaled", static_cast<double>(run.found()) / total);
    score.AddMember("raw", run.found());
    score.AddMember("min", 0);
    score.AddMember("max", total);
    Json extensions = Json::MakeObject();
    extensions.AddMember(XapiVocabulary::Extension("strikes"), run.strikes());
    Json result = Json::MakeObject();
    result.AddMember("score", std::move(score));
    // A run given up has no "success" at all and a completion of false. A failed run was played to
    // its end, so it has success false and completion true.
    if (run.ending != RunEnding::GivenUp) result.AddMember("success", run.ending == RunEnding::Won);
    result.AddMember("completion", run.ending != RunEnding::GivenUp);
    result.AddMember("duration", Iso8601::Duration(run.seconds));
    result.AddMember("extensions", std::move(extensions));

    // These cases have to match the success and completion above. Whatever is neither Won nor
    // Failed gets the terminated verb.
    Json verb = run.ending == RunEnding::Won ? Verb(XapiVocabulary::kCompleted, "Record/Verb/completed")
                : run.ending == RunEnding::Failed
                    ? Verb(XapiVocabulary::kFailed, "Record/Verb/failed")
                    : Verb(XapiVocabulary::kTerminated, "Record/Verb/terminated");
    return Statement(run.runStatementId, Actor(run), std::move(verb), RunActivity(), std::move(result),
                     Context(run), run.EndedAt());
}

// The account, a home page and a name, is what identifies the learner. The display name is an
// optional label beside it, so leaving it out does not change who the actor is.
Json XapiStatements::Actor(const RunRecord& run) const {
    Json account = Json::MakeObject();
    account.AddMember("homePage", run.actor.homePage);
    account.AddMember("name", run.actor.name);
    Json actor = Json::MakeObject();
    actor.AddMember("objectType", "Agent");
    if (!run.actor.displayName.empty()) actor.AddMember("name", run.actor.displayName);
    actor.AddMember("account", std::move(account));
    return actor;
}

// The id carries the meaning, and the key merely looks up the words shown for it. Without texts
// under that key the verb goes out with its id alone.
Json XapiStatements::Verb(std::string_view id, std::string_view key) const {
    Json verb = Json::MakeObject();
    verb.AddMember("id", id);
    if (Json display = texts_.LanguageMap(key); display.size() > 0)
        verb.AddMember("display", std::move(display));
    return verb;
}

// Run and Minigame both take the activity from here, so its id stays the same in both places, as
// grouping by it requires.
Json XapiStatements::RunActivity() const {
    return Activity(XapiVocabulary::RunActivity(), texts_.LanguageMap("Record/Activity/Run"),
                    XapiVocabulary::kSimulation);
}

// Gives a fresh object at each call, which Minigame extends with its activities and position. The
// registration is the same in all of a run's statements and ties them together.
Json XapiStatements::Context(const RunRecord& run) const {
    Json context = Json::MakeObject();
    context.AddMember("registration", run.registration);
    context.AddMember("platform", run.platform);
    if (!run.language.empty()) context.AddMember("language", run.language);
    return context;
}

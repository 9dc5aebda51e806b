#include "record/XapiStatements.h"

#include "platform/scene/EnumTraits.h"
#include "record/Iso8601.h"
#include "record/RecordTexts.h"
#include "record/RunRecord.h"
#include "record/XapiVocabulary.h"

#include <algorithm>

using platform::Json;

namespace {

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

}  // namespace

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
    if (!minigame.found()) {
        const FailTypes failure =
            minigame.outcome == MinigameOutcome::TimedOut ? FailTypes::TIMEOUT : FailTypes::WRONG_BUTTON;
        extensions.AddMember(XapiVocabulary::Extension("fail-type"), platform::EnumName(failure));
    }
    extensions.AddMember(XapiVocabulary::Extension("time-limit"), Iso8601::Duration(minigame.timeLimit));
    Json result = Json::MakeObject();
    result.AddMember("success", minigame.found());
    result.AddMember("duration", Iso8601::Duration(minigame.secondsTaken));
    result.AddMember("extensions", std::move(extensions));

    Json context = Context(run, true);
    Json position = Json::MakeObject();
    position.AddMember(XapiVocabulary::Extension("phase"), minigame.phase + 1);
    context.AddMember("extensions", std::move(position));

    return Statement(
        minigame.statementId, Actor(run),
        minigame.found() ? Verb(XapiVocabulary::kPassed, "Record/Verb/passed")
                         : Verb(XapiVocabulary::kFailed, "Record/Verb/failed"),
        Activity(XapiVocabulary::MinigameActivity(minigame.scene, minigame.phaseFolder),
                 texts_.MinigameName(minigame.scene, minigame.phaseFolder), XapiVocabulary::kInteraction),
        std::move(result), std::move(context), run.TimeAfter(minigame.endedAfter));
}

Json XapiStatements::Run(const RunRecord& run) const {
    Json score = Json::MakeObject();
    const int total = std::max(run.minigamesPerRun, 1);
    score.AddMember("scaled", static_cast<double>(run.found()) / total);
    score.AddMember("raw", run.found());
    score.AddMember("min", 0);
    score.AddMember("max", total);
    Json extensions = Json::MakeObject();
    extensions.AddMember(XapiVocabulary::Extension("strikes"), run.strikes());
    Json result = Json::MakeObject();
    result.AddMember("score", std::move(score));
    if (run.ending != RunEnding::GivenUp) result.AddMember("success", run.ending == RunEnding::Won);
    result.AddMember("completion", run.ending != RunEnding::GivenUp);
    result.AddMember("duration", Iso8601::Duration(run.seconds));
    result.AddMember("extensions", std::move(extensions));

    Json verb = run.ending == RunEnding::Won ? Verb(XapiVocabulary::kCompleted, "Record/Verb/completed")
                : run.ending == RunEnding::Failed
                    ? Verb(XapiVocabulary::kFailed, "Record/Verb/failed")
                    : Verb(XapiVocabulary::kTerminated, "Record/Verb/terminated");
    return Statement(run.runStatementId, Actor(run), std::move(verb),
                     Activity(XapiVocabulary::RunActivity(), texts_.LanguageMap("Record/Activity/Run"),
                              XapiVocabulary::kSimulation),
                     std::move(result), Context(run, false), run.EndedAt());
}

Json XapiStatements::Actor(const RunRecord& run) const {
    Json account = Json::MakeObject();
    account.AddMember("homePage", run.actor.homePage);
    account.AddMember("name", run.actor.name);
    Json actor = Json::MakeObject();
    actor.AddMember("objectType", "Agent");
    actor.AddMember("account", std::move(account));
    return actor;
}

Json XapiStatements::Verb(std::string_view id, std::string_view key) const {
    Json verb = Json::MakeObject();
    verb.AddMember("id", id);
    if (Json display = texts_.LanguageMap(key); display.size() > 0)
        verb.AddMember("display", std::move(display));
    return verb;
}

Json XapiStatements::Context(const RunRecord& run, bool withParent) const {
    Json context = Json::MakeObject();
    context.AddMember("registration", run.registration);
    if (withParent) {
        Json parent = Json::MakeObject();
        parent.AddMember("objectType", "Activity");
        parent.AddMember("id", XapiVocabulary::RunActivity());
        Json parents = Json::MakeArray();
        parents.PushBack(std::move(parent));
        Json activities = Json::MakeObject();
        activities.AddMember("parent", std::move(parents));
        context.AddMember("contextActivities", std::move(activities));
    }
    context.AddMember("platform", run.platform);
    if (!run.language.empty()) context.AddMember("language", run.language);
    return context;
}

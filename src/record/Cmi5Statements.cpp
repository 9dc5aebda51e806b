#include "record/Cmi5Statements.h"

#include "platform/storage/Uuid.h"
#include "xapi/Iso8601.h"
#include "xapi/XapiVocabulary.h"

using platform::Json;

namespace {

Json Category(std::string_view id) {
    Json activity = Json::MakeObject();
    activity.AddMember("id", id);
    return activity;
}

// The list at `key` of a context's activities; a single activity, as older statements give it, becomes
// a list of one.
Json& ActivityList(Json& activities, std::string_view key) {
    Json& list = activities[key];
    if (list.isObject()) {
        Json one = std::move(list);
        list = Json::MakeArray();
        list.PushBack(std::move(one));
    } else if (!list.isArray()) {
        list = Json::MakeArray();
    }
    return list;
}

// `into`'s activities with the template's of each kind added after them.
void AddActivities(Json& into, const Json& from) {
    if (!from.isObject()) return;
    for (const Json::Member& kind : from.AsObject()) {
        Json& list = ActivityList(into, kind.key);
        if (kind.value.isArray()) {
            for (const Json& activity : kind.value.AsArray())
                list.PushBack(activity);
        } else if (kind.value.isObject()) {
            list.PushBack(kind.value);
        }
    }
}

}  // namespace

Cmi5Statements::Cmi5Statements(const Cmi5Launch& launch, Json contextTemplate)
    : launch_(launch),
      template_(contextTemplate.isObject() ? std::move(contextTemplate) : Json::MakeObject()) {}

Json Cmi5Statements::Context(bool moveOn) const {
    Json context = template_;
    context["registration"] = launch_.registration;
    Json categories = Json::MakeObject();
    Json list = Json::MakeArray();
    list.PushBack(Category(XapiVocabulary::kCmi5Category));
    if (moveOn) list.PushBack(Category(XapiVocabulary::kMoveOnCategory));
    categories.AddMember("category", std::move(list));
    AddActivities(context["contextActivities"], categories);
    return context;
}

Json Cmi5Statements::Defined(std::string_view verb, std::string_view display, Json result, bool moveOn,
                             TimePoint when) const {
    Json statement = Json::MakeObject();
    statement.AddMember("id", platform::Uuid::NewV4());
    statement.AddMember("actor", launch_.actor);
    Json verbJson = Json::MakeObject();
    verbJson.AddMember("id", verb);
    Json name = Json::MakeObject();
    name.AddMember("en-US", display);
    verbJson.AddMember("display", std::move(name));
    statement.AddMember("verb", std::move(verbJson));
    Json object = Json::MakeObject();
    object.AddMember("objectType", "Activity");
    object.AddMember("id", launch_.activityId);
    statement.AddMember("object", std::move(object));
    if (result.isObject() && result.size() > 0) statement.AddMember("result", std::move(result));
    statement.AddMember("context", Context(moveOn));
    statement.AddMember("timestamp", Iso8601::Timestamp(when));
    return statement;
}

Json Cmi5Statements::Initialized(TimePoint when) const {
    return Defined(XapiVocabulary::kInitialized, "initialized", Json::MakeObject(), false, when);
}

Json Cmi5Statements::Judged(bool passed, double scaled, std::optional<double> masteryScore, double seconds,
                            TimePoint when) const {
    Json score = Json::MakeObject();
    score.AddMember("scaled", scaled);
    Json result = Json::MakeObject();
    result.AddMember("score", std::move(score));
    result.AddMember("success", passed);
    result.AddMember("duration", Iso8601::Duration(seconds));
    Json statement = passed ? Defined(XapiVocabulary::kPassed, "passed", std::move(result), true, when)
                            : Defined(XapiVocabulary::kFailed, "failed", std::move(result), true, when);
    if (masteryScore)
        statement["context"]["extensions"][XapiVocabulary::kMasteryScoreExtension] = *masteryScore;
    return statement;
}

Json Cmi5Statements::Completed(double seconds, TimePoint when) const {
    Json result = Json::MakeObject();
    result.AddMember("completion", true);
    result.AddMember("duration", Iso8601::Duration(seconds));
    return Defined(XapiVocabulary::kCompleted, "completed", std::move(result), true, when);
}

Json Cmi5Statements::Terminated(double sessionSeconds, TimePoint when) const {
    Json result = Json::MakeObject();
    result.AddMember("duration", Iso8601::Duration(sessionSeconds));
    return Defined(XapiVocabulary::kTerminated, "terminated", std::move(result), false, when);
}

Json Cmi5Statements::Allowed(Json statement) const {
    statement["actor"] = launch_.actor;
    Json& context = statement["context"];
    const Json* own = context.Find("registration");
    const std::string run = own && own->isString() ? own->AsString() : std::string();
    context["registration"] = launch_.registration;
    if (!run.empty()) context["extensions"][XapiVocabulary::Extension("run")] = run;
    if (const Json* activities = template_.Find("contextActivities"))
        AddActivities(context["contextActivities"], *activities);
    if (const Json* extensions = template_.Find("extensions"); extensions && extensions->isObject()) {
        for (const Json::Member& extension : extensions->AsObject())
            context["extensions"][extension.key] = extension.value;
    }
    return statement;
}

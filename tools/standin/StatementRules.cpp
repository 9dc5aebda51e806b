/*
 * Walks a parsed xAPI statement from the top down and returns the first rule it breaks, as a path
 * and a complaint, or an empty optional when it finds none. Check drives the walk: it passes the
 * actor, verb, object, result and context to a function for each, and those lean on small helpers
 * for member names, strings, booleans and nested objects. Callers return a fault at once, and
 * later lines rely on that early exit when they read members whose presence and type were proved
 * before. The path grows on the way down, as in "actor.account.name". Nothing is kept between
 * calls except the compiled patterns.
 */
#include "StatementRules.h"

#include <initializer_list>
#include <regex>

namespace standin {

using platform::Json;

namespace {

using Problem = std::optional<std::string>;

// The whole text has to fit the pattern, so the patterns here carry no anchors and a valid piece
// inside a longer text does not count.
bool Matches(std::string_view text, const std::regex& pattern) {
    return std::regex_match(text.begin(), text.end(), pattern);
}

Problem At(const std::string& where, const std::string& what) {
    return where + ": " + what;
}

// Every member of the object is one of `allowed`.
Problem OnlyMembers(const Json& object, const std::string& where,
                    std::initializer_list<std::string_view> allowed) {
    // This test has to come before AsObject() below. A caller that runs OnlyMembers first can then
    // look members up without testing for an object itself.
    if (!object.isObject()) return At(where, "is not an object");
    for (const Json::Member& member : object.AsObject()) {
        bool known = false;
        for (const std::string_view name : allowed)
            known = known || member.key == name;
        if (!known) return At(where, "has a member \"" + member.key + "\" that xAPI does not define there");
    }
    return std::nullopt;
}

// An absent member is a fault only when `required`, but a present one of the wrong type is a fault
// either way. Whoever passes `valid` must pass `what` too, because a failed test appends it to a
// std::string, which a null pointer would break.
Problem StringMember(const Json& object, const std::string& where, std::string_view name, bool required,
                     bool (*valid)(std::string_view) = nullptr, const char* what = nullptr) {
    const Json* member = object.Find(name);
    if (!member) return required ? At(where, "has no " + std::string(name)) : std::nullopt;
    const std::string path = where + "." + std::string(name);
    if (!member->isString()) return At(path, "is not a string");
    if (valid && !valid(member->AsString())) return At(path, std::string("is not ") + what);
    return std::nullopt;
}

Problem BoolMember(const Json& object, const std::string& where, std::string_view name) {
    const Json* member = object.Find(name);
    if (member && !member->isBool()) return At(where + "." + std::string(name), "is not true or false");
    return std::nullopt;
}

// The keys must look like language tags and the values need only be strings, so {"en-US": "ran"}
// passes and {"en-US": 1} is reported at ".en-US". An empty map passes.
Problem LanguageMap(const Json& map, const std::string& where) {
    if (!map.isObject()) return At(where, "is not a language map");
    for (const Json::Member& member : map.AsObject()) {
        if (!StatementRules::IsLanguageTag(member.key))
            return At(where, "\"" + member.key + "\" is not an RFC 5646 language tag");
        if (!member.value.isString()) return At(where + "." + member.key, "is not a string");
    }
    return std::nullopt;
}

// Only the keys are tested; an extension's value may be any JSON.
Problem Extensions(const Json& extensions, const std::string& where) {
    if (!extensions.isObject()) return At(where, "is not an object");
    for (const Json::Member& member : extensions.AsObject())
        if (!StatementRules::IsAbsoluteIri(member.key))
            return At(where, "\"" + member.key + "\" is not an absolute IRI");
    return std::nullopt;
}

// Runs `check` on the member if it is there and extends the path with its name; an absent member
// passes. The check must take just a value and a path, so Context, which needs a third argument,
// is called directly by StatementRules::Check.
Problem Optional(const Json& object, std::string_view name, const std::string& where,
                 Problem (*check)(const Json&, const std::string&)) {
    const Json* member = object.Find(name);
    return member ? check(*member, where + "." + std::string(name)) : std::nullopt;
}

// Neither side of the @ may hold another @ or a space: "mailto:a@b" fits, "mailto:a@b@c" and
// "mailto:@b" do not.
bool IsMailto(std::string_view text) {
    static const std::regex pattern(R"(mailto:[^@\s]+@[^@\s]+)");
    return Matches(text, pattern);
}

bool IsSha1(std::string_view text) {
    static const std::regex pattern("[0-9a-fA-F]{40}");
    return Matches(text, pattern);
}

Problem Account(const Json& account, const std::string& where) {
    if (auto problem = OnlyMembers(account, where, {"homePage", "name"})) return problem;
    if (auto problem =
            StringMember(account, where, "homePage", true, StatementRules::IsAbsoluteIri, "an IRL"))
        return problem;
    if (auto problem = StringMember(account, where, "name", true)) return problem;
    // The pointer from Find can be used unchecked because the required StringMember above has
    // already returned if the name was missing or not a string.
    if (account.Find("name")->AsString().empty()) return At(where + ".name", "is empty");
    return std::nullopt;
}

// The inverse functional identifiers of an agent or group: how many there are, or the first fault.
Problem Identifiers(const Json& agent, const std::string& where, int& count) {
    // The count is complete only when no fault comes back, since a malformed identifier ends the
    // function early. A valid mbox beside a valid openid gives 2, and the caller decides whether
    // that is too many.
    count = 0;
    if (agent.Find("mbox")) {
        ++count;
        if (auto problem = StringMember(agent, where, "mbox", true, IsMailto, "a mailto IRI")) return problem;
    }
    if (agent.Find("mbox_sha1sum")) {
        ++count;
        if (auto problem = StringMember(agent, where, "mbox_sha1sum", true, IsSha1, "a SHA-1 in hex"))
            return problem;
    }
    if (agent.Find("openid")) {
        ++count;
        if (auto problem = StringMember(agent, where, "openid", true, StatementRules::IsAbsoluteIri, "a URI"))
            return problem;
    }
    if (const Json* account = agent.Find("account")) {
        ++count;
        if (auto problem = Account(*account, where + ".account")) return problem;
    }
    return std::nullopt;
}

Problem Agent(const Json& agent, const std::string& where) {
    if (auto problem =
            OnlyMembers(agent, where, {"objectType", "name", "mbox", "mbox_sha1sum", "openid", "account"}))
        return problem;
    if (auto problem = StringMember(agent, where, "name", false)) return problem;
    int identifiers = 0;
    if (auto problem = Identifiers(agent, where, identifiers)) return problem;
    // None is refused as well as two or more, whereas Group accepts none if it has members.
    if (identifiers != 1)
        return At(where, "has " + std::to_string(identifiers) + " identifiers, not exactly one");
    return std::nullopt;
}

Problem Group(const Json& group, const std::string& where) {
    if (auto problem = OnlyMembers(
            group, where, {"objectType", "name", "member", "mbox", "mbox_sha1sum", "openid", "account"}))
        return problem;
    int identifiers = 0;
    if (auto problem = Identifiers(group, where, identifiers)) return problem;
    if (identifiers > 1) return At(where, "has more than one identifier");
    const Json* members = group.Find("member");
    // With no identifier the members are all that says who the group is, so at least one is
    // needed. With one identifier the list may be missing or empty.
    if (identifiers == 0 && (!members || members->size() == 0))
        return At(where, "is an anonymous group without members");
    if (members) {
        if (!members->isArray()) return At(where + ".member", "is not an array");
        // Members are checked as agents, and Agent does not allow a "member" member, so a group
        // that lists members of its own cannot be nested here.
        for (std::size_t i = 0; i < members->size(); ++i)
            if (auto problem = Agent((*members)[i], where + ".member[" + std::to_string(i) + "]"))
                return problem;
    }
    return std::nullopt;
}

// An actor: an agent unless its objectType says group.
Problem Actor(const Json& actor, const std::string& where) {
    if (!actor.isObject()) return At(where, "is not an object");
    const Json* type = actor.Find("objectType");
    if (type && type->isString() && type->AsString() == "Group") return Group(actor, where);
    // Only an absent objectType defaults to an agent. One that is present but not a string, or
    // names something else, is refused and does not fall through to Agent.
    if (type && !(type->isString() && type->AsString() == "Agent"))
        return At(where + ".objectType", "is neither Agent nor Group");
    return Agent(actor, where);
}

Problem Definition(const Json& definition, const std::string& where) {
    if (auto problem =
            OnlyMembers(definition, where,
                        {"name", "description", "type", "moreInfo", "extensions", "interactionType",
                         "correctResponsesPattern", "choices", "scale", "source", "target", "steps"}))
        return problem;
    if (auto problem = Optional(definition, "name", where, LanguageMap)) return problem;
    if (auto problem = Optional(definition, "description", where, LanguageMap)) return problem;
    if (auto problem =
            StringMember(definition, where, "type", false, StatementRules::IsAbsoluteIri, "an absolute IRI"))
        return problem;
    if (auto problem = StringMember(definition, where, "moreInfo", false, StatementRules::IsAbsoluteIri,
                                    "an absolute IRL"))
        return problem;
    return Optional(definition, "extensions", where, Extensions);
}

Problem Activity(const Json& activity, const std::string& where) {
    if (auto problem = OnlyMembers(activity, where, {"objectType", "id", "definition"})) return problem;
    // The type may be left out, as Object treats an object without one as an activity, but if
    // present it has to say so.
    if (const Json* type = activity.Find("objectType");
        type && !(type->isString() && type->AsString() == "Activity"))
        return At(where + ".objectType", "is not Activity");
    if (auto problem =
            StringMember(activity, where, "id", true, StatementRules::IsAbsoluteIri, "an absolute IRI"))
        return problem;
    return Optional(activity, "definition", where, Definition);
}

// Only the form of the id is tested; nothing looks up whether such a statement exists.
Problem StatementRef(const Json& reference, const std::string& where) {
    if (auto problem = OnlyMembers(reference, where, {"objectType", "id"})) return problem;
    return StringMember(reference, where, "id", true, StatementRules::IsUuid, "a UUID");
}

Problem Object(const Json& object, const std::string& where) {
    if (!object.isObject()) return At(where, "is not an object");
    const Json* type = object.Find("objectType");
    // An absent objectType means an activity. One that is not a string becomes "?", which matches
    // none of the kinds below and so ends at the last return.
    const std::string kind =
        type && type->isString() ? type->AsString() : std::string(type ? "?" : "Activity");
    if (kind == "Activity") return Activity(object, where);
    if (kind == "Agent") return Agent(object, where);
    if (kind == "Group") return Group(object, where);
    if (kind == "StatementRef") return StatementRef(object, where);
    if (kind == "SubStatement") return At(where, "is a sub-statement, which the stand-in does not take");
    return At(where + ".objectType", "is not a kind of object xAPI knows");
}

Problem Verb(const Json& verb, const std::string& where) {
    if (auto problem = OnlyMembers(verb, where, {"id", "display"})) return problem;
    if (auto problem =
            StringMember(verb, where, "id", true, StatementRules::IsAbsoluteIri, "an absolute IRI"))
        return problem;
    return Optional(verb, "display", where, LanguageMap);
}

Problem Score(const Json& score, const std::string& where) {
    if (auto problem = OnlyMembers(score, where, {"scaled", "raw", "min", "max"})) return problem;
    // All four are proved to be numbers first, so that the lambda below can call AsDouble() on
    // whatever it finds.
    for (const char* name : {"scaled", "raw", "min", "max"}) {
        const Json* value = score.Find(name);
        if (value && !value->isNumber()) return At(where + "." + name, "is not a number");
    }
    const auto number = [&score](const char* name) -> std::optional<double> {
        const Json* value = score.Find(name);
        return value ? std::optional<double>(value->AsDouble()) : std::nullopt;
    };
    if (const auto scaled = number("scaled"); scaled && (*scaled < -1 || *scaled > 1))
        return At(where + ".scaled", "is not between -1 and 1");
    const auto min = number("min");
    const auto max = number("max");
    const auto raw = number("raw");
    // Each comparison runs only when both of its values are given, so a raw score alone passes.
    // The bounds themselves are allowed: with min 0 and max 10, a raw of 10 passes and 12 is above
    // max. Equal min and max are refused. The scaled score is not compared with the other three.
    if (min && max && !(*min < *max)) return At(where, "has a min that is not below its max");
    if (raw && min && *raw < *min) return At(where + ".raw", "is below min");
    if (raw && max && *raw > *max) return At(where + ".raw", "is above max");
    return std::nullopt;
}

Problem Result(const Json& result, const std::string& where) {
    if (auto problem = OnlyMembers(result, where,
                                   {"score", "success", "completion", "response", "duration", "extensions"}))
        return problem;
    if (auto problem = Optional(result, "score", where, Score)) return problem;
    if (auto problem = BoolMember(result, where, "success")) return problem;
    if (auto problem = BoolMember(result, where, "completion")) return problem;
    if (auto problem = StringMember(result, where, "response", false)) return problem;
    if (auto problem = StringMember(result, where, "duration", false, StatementRules::IsDuration,
                                    "an ISO 8601 duration"))
        return problem;
    return Optional(result, "extensions", where, Extensions);
}

Problem ContextActivities(const Json& activities, const std::string& where) {
    if (auto problem = OnlyMembers(activities, where, {"parent", "grouping", "category", "other"}))
        return problem;
    for (const Json::Member& member : activities.AsObject()) {
        const std::string path = where + "." + member.key;
        // A single activity may stand in place of an array, and its path then has no index:
        // "contextActivities.parent", not "contextActivities.parent[0]". An empty array passes.
        if (!member.value.isArray()) {
            if (auto problem = Activity(member.value, path)) return problem;
            continue;
        }
        for (std::size_t i = 0; i < member.value.size(); ++i)
            if (auto problem = Activity(member.value[i], path + "[" + std::to_string(i) + "]"))
                return problem;
    }
    return std::nullopt;
}

// `aboutActivity` tells whether the statement's object is an activity. The caller has to work it
// out, because the context alone does not show it.
Problem Context(const Json& context, const std::string& where, bool aboutActivity) {
    if (auto problem = OnlyMembers(context, where,
                                   {"registration", "instructor", "team", "contextActivities", "revision",
                                    "platform", "language", "statement", "extensions"}))
        return problem;
    if (auto problem = StringMember(context, where, "registration", false, StatementRules::IsUuid, "a UUID"))
        return problem;
    if (auto problem = Optional(context, "instructor", where, Actor)) return problem;
    if (auto problem = Optional(context, "team", where, Group)) return problem;
    if (auto problem = Optional(context, "contextActivities", where, ContextActivities)) return problem;
    if (auto problem = StringMember(context, where, "revision", false)) return problem;
    if (auto problem = StringMember(context, where, "platform", false)) return problem;
    // Both members have been checked as strings by now, so a revision of the wrong type is
    // reported as such before this rule about where it may appear.
    if (!aboutActivity && (context.Find("revision") || context.Find("platform")))
        return At(where, "has a revision or platform, which only a statement about an activity may have");
    if (auto problem = StringMember(context, where, "language", false, StatementRules::IsLanguageTag,
                                    "an RFC 5646 language tag"))
        return problem;
    if (auto problem = Optional(context, "statement", where, StatementRef)) return problem;
    return Optional(context, "extensions", where, Extensions);
}

}  // namespace

std::optional<std::string> StatementRules::Check(const Json& statement) {
    const std::string where = "statement";
    if (auto problem = OnlyMembers(statement, where,
                                   {"id", "actor", "verb", "object", "result", "context", "timestamp",
                                    "stored", "authority", "version", "attachments"}))
        return problem;
    if (auto problem = StringMember(statement, where, "id", false, IsUuid, "a UUID")) return problem;
    // Presence is settled for all three before any is examined, which lets the lines below
    // dereference Find directly. A statement without a verb is therefore reported for that even if
    // its actor is malformed too.
    for (const char* required : {"actor", "verb", "object"})
        if (!statement.Find(required)) return At(where, std::string("has no ") + required);
    if (auto problem = Actor(*statement.Find("actor"), "actor")) return problem;
    if (auto problem = Verb(*statement.Find("verb"), "verb")) return problem;
    if (auto problem = Object(*statement.Find("object"), "object")) return problem;
    if (const Json* result = statement.Find("result"))
        if (auto problem = Result(*result, "result")) return problem;
    if (const Json* context = statement.Find("context")) {
        const Json* type = statement.Find("object")->Find("objectType");
        // Object has passed by now, so the object is known to be a JSON object and an absent type
        // means an activity, the same default as in Object.
        const bool aboutActivity = !type || (type->isString() && type->AsString() == "Activity");
        if (auto problem = Context(*context, "context", aboutActivity)) return problem;
    }
    for (const char* time : {"timestamp", "stored"})
        if (auto problem = StringMember(statement, where, time, false, IsTimestamp, "an ISO 8601 timestamp"))
            return problem;
    if (auto problem = Optional(statement, "authority", where, Actor)) return problem;
    // A missing version passes. A present one is compared by its first three characters, so both
    // "1.0" and "1.0.3" are taken and "2.0" is not.
    if (const Json* version = statement.Find("version");
        version && !(version->isString() && version->AsString().starts_with("1.0")))
        return At(where + ".version", "is not a 1.0 version");
    return std::nullopt;
}

// Beyond the 8-4-4-4-12 layout, the third group must start with a version digit from 1 to 5 and
// the fourth with 8, 9, a or b. Ids made elsewhere have to set those digits to pass.
bool StatementRules::IsUuid(std::string_view text) {
    static const std::regex pattern(
        "[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[1-5][0-9a-fA-F]{3}-[89abAB][0-9a-fA-F]{3}-"
        "[0-9a-fA-F]{12}");
    return Matches(text, pattern);
}

// At least one character must follow the colon, so "http:" fails, as does a relative "/path",
// which has no scheme. The test is of form only: "a:b" passes.
bool StatementRules::IsAbsoluteIri(std::string_view text) {
    // A scheme, a colon, and no character an IRI may not hold.
    static const std::regex pattern(R"([A-Za-z][A-Za-z0-9+.\-]*:[^\s<>"{}|\\^`]+)");
    return Matches(text, pattern);
}

bool StatementRules::IsDuration(std::string_view text) {
    // Weeks stand alone, so "P2W" fits and "P1W2D" does not. The lookaheads demand a digit after P
    // or T, which refuses the empty "P", "PT" and "P1DT". A fraction is allowed on weeks and
    // seconds only: "PT1.5S" fits, "P1.5D" does not.
    static const std::regex pattern(
        R"(P(\d+(\.\d+)?W|(?=\d|T\d)(\d+Y)?(\d+M)?(\d+D)?(T(?=\d)(\d+H)?(\d+M)?(\d+(\.\d+)?S)?)?))");
    return Matches(text, pattern);
}

bool StatementRules::IsTimestamp(std::string_view text) {
    // The group numbers are used below: 2 to 6 are month, day, hour, minute and second, and 8 is
    // the whole zone, which is required. Adding a group ahead of these would shift them.
    static const std::regex pattern(
        R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(\.\d+)?(Z|[+-](\d{2}):(\d{2})))");
    std::match_results<std::string_view::const_iterator> parts;
    if (!std::regex_match(text.begin(), text.end(), parts, pattern)) return false;
    const auto field = [&parts](int index) {
        return std::stoi(parts[index].str());
    };
    // The pattern fixes only the number of digits, so month 13 gets as far as this line. Second 60
    // is let through for leap seconds. std::stoi cannot fail here, since each group read holds
    // exactly two digits.
    const bool inRange = field(2) >= 1 && field(2) <= 12 && field(3) >= 1 && field(3) <= 31 &&
                         field(4) <= 23 && field(5) <= 59 && field(6) <= 60;
    // "-00:00" means an unknown offset, which xAPI refuses.
    const bool unknownOffset = parts[8].str() == "-00:00";
    return inRange && !unknownOffset;
}

bool StatementRules::IsLanguageTag(std::string_view text) {
    // Tests the shape, not whether the language exists: "en" and "en-US" fit, "e" and "en-" do
    // not.
    static const std::regex pattern("[A-Za-z]{2,8}(-[A-Za-z0-9]{1,8})*");
    return Matches(text, pattern);
}

}  // namespace standin

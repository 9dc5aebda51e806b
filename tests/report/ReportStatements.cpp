/*
 * Builds the xAPI statements the report tests feed in, by joining JSON text from a Minigame or a
 * run's values and parsing it. MinigameStatement and RunStatement share Actor for the trainee's
 * account and Parsed for the last step. Values go into the text as they are, so a quote or line
 * break in a field must already be written as a JSON escape.
 */
#include "ReportStatements.h"

namespace report_testing {

using platform::Json;

namespace {

const std::string kGame = "https://orvannegames.com/xapi/pzr";

// Text that doesn't parse gives a default Json instead of an error, so a badly spliced field shows
// up only later, in what a test reads.
Json Parsed(const std::string& text) {
    auto parsed = platform::ParseJson(text);
    return parsed ? *std::move(parsed) : Json();
}

// With an empty name the member is left out altogether, so the account alone identifies the
// trainee.
std::string Actor(const std::string& trainee, const std::string& name) {
    return R"({"objectType": "Agent", )" + (name.empty() ? std::string() : R"("name": ")" + name + R"(", )") +
           R"("account": {"homePage": "https://profile.example.com", "name": ")" + trainee + R"("}})";
}

}  // namespace

Json MinigameStatement(const Minigame& m) {
    const std::string minigame = kGame + "/minigames/" + m.kind + "/phase-" + std::to_string(m.phase);
    // found decides first: a found part gets no fail type, whatever timedOut says.
    const std::string failType = m.found ? "" : m.timedOut ? "TIMEOUT" : "WRONG_BUTTON";
    const std::string tapped = m.timedOut ? "" : m.tapped;
    std::string extensions =
        R"("https://orvannegames.com/xapi/pzr/extensions/issue-type": ")" + m.issueType + "\"";
    if (!failType.empty())
        extensions += R"(, "https://orvannegames.com/xapi/pzr/extensions/fail-type": ")" + failType + "\"";
    // After a time-out nothing was tapped, so the extension is left out.
    if (!m.timedOut)
        extensions += R"(, "https://orvannegames.com/xapi/pzr/extensions/tapped-part": {"en": ")" +
                      m.tappedName + R"(", "es": "-"})";
    extensions += R"(, "https://orvannegames.com/xapi/pzr/extensions/time-limit": "PT16S",
        "https://orvannegames.com/xapi/pzr/extensions/paused-seconds": 0,
        "https://orvannegames.com/xapi/pzr/extensions/ad-open": false)";
    // The object is the part, the parent its minigame, and the run sits in grouping. The Spanish
    // names are a dash, so picking the wrong language would show.
    return Parsed(R"({"id": ")" + m.id + R"(", "actor": )" + Actor(m.trainee, m.traineeName) +
                  R"(, "verb": {"id": "http://adlnet.gov/expapi/verbs/)" + (m.found ? "passed" : "failed") +
                  R"("}, "object": {"objectType": "Activity", "id": ")" + minigame + "/parts/" + m.part +
                  R"(", "definition": {"name": {"es": "-", "en": ")" + m.partName +
                  R"("}}}, "result": {"success": )" + (m.found ? "true" : "false") + R"(, "response": ")" +
                  tapped + R"(", "duration": "PT2.5S", "extensions": {)" + extensions + R"(}},
        "context": {"registration": ")" +
                  m.registration + R"(", "contextActivities": {
            "parent": [{"objectType": "Activity", "id": ")" +
                  minigame + R"(", "definition": {"name": {"en": ")" + m.kind + " " +
                  std::to_string(m.phase) + R"("}}}],
            "grouping": [{"objectType": "Activity", "id": "https://orvannegames.com/xapi/pzr/run"}]},
          "extensions": {"https://orvannegames.com/xapi/pzr/extensions/phase": )" +
                  std::to_string(m.phase) + R"(, "https://orvannegames.com/xapi/pzr/extensions/rule": ")" +
                  m.rule +
                  R"("}},
        "timestamp": ")" +
                  m.when + R"("})");
}

Json RunStatement(const std::string& id, const std::string& trainee, const std::string& registration,
                  const std::string& when, const std::string& verb, int score) {
    // Only raw follows the score given; scaled stays at 0.5.
    return Parsed(R"({"id": ")" + id + R"(", "actor": )" + Actor(trainee, {}) +
                  R"(, "verb": {"id": "http://adlnet.gov/expapi/verbs/)" + verb +
                  R"("}, "object": {"objectType": "Activity", "id": "https://orvannegames.com/xapi/pzr/run"},
        "result": {"score": {"scaled": 0.5, "raw": )" +
                  std::to_string(score) + R"(, "min": 0, "max": 18}}, "context": {"registration": ")" +
                  registration + R"("}, "timestamp": ")" + when + R"("})");
}

}  // namespace report_testing

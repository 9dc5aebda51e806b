/*
 * Turns the recorded minigames and the run's end into English text lines. Describe words a single
 * minigame and uses no stored state, while Lines searches the list that Add fills, so a minigame
 * must be added before Lines is called to be considered for the closest call. The counts, score
 * and failures come from the Ending passed in and are not worked out from that list.
 */
#include "app/autoplay/RunSummary.h"

#include "platform/scene/EnumTraits.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string Fixed(double value, int decimals = 1) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

std::string RunSummary::Describe(int index, const Minigame& minigame) {
    // A find is tested first, so it wins if both flags are set; with neither set the outcome reads
    // as a wrong tap.
    const std::string outcome = minigame.found ? "found the issue"
                                : minigame.timedOut
                                    ? "ran out of time on the issue"
                                    : "tapped a part that matches the plan, missing the issue";
    return "Autoplay: minigame " + std::to_string(index) + " (" + minigame.name + "): " + outcome + " (" +
           platform::EnumName(minigame.issueType) + ") after " + Fixed(minigame.seconds) + " s of " +
           Fixed(minigame.timeLimit) + " s";
}

std::vector<std::string> RunSummary::Lines(float accuracy, const Ending& ending) const {
    std::vector<std::string> lines;
    lines.push_back("Run summary (autoplay at accuracy " + Fixed(accuracy, 2) +
                    "): " + (ending.won ? "the win ending, full highway built" : "the fail ending"));
    lines.push_back("  minigames played: " + std::to_string(ending.played) + " of " +
                    std::to_string(ending.total));
    lines.push_back("  strikes: " + std::to_string(ending.strikes) + " of " +
                    std::to_string(ending.maxStrikes));
    lines.push_back("  score: " + ending.score);
    std::string failures = "  failures by issue type:";
    // A type absent from the map prints as 0, so the line always has the same four entries. TCD
    // comes last and so takes no comma.
    for (IssueType type : {IssueType::Plans, IssueType::PPE, IssueType::Safety, IssueType::TCD}) {
        const auto found = ending.failures.find(type);
        failures += " " + platform::EnumName(type) + " " +
                    std::to_string(found == ending.failures.end() ? 0 : found->second) +
                    (type == IssueType::TCD ? "" : ",");
    }
    lines.push_back(failures);
    lines.push_back("  hint: " + (ending.hint.empty() ? std::string("none (the run was won)") : ending.hint));
    const auto closest =
        std::min_element(minigames_.begin(), minigames_.end(), [](const Minigame& a, const Minigame& b) {
            // Ranks by time left, with a miss counted as 1e9 s so that finds come first: found at
            // 50 of 60 s (10 left) ranks before found at 20 of 60 s (40 left).
            return (!a.found ? 1e9f : a.timeLimit - a.seconds) < (!b.found ? 1e9f : b.timeLimit - b.seconds);
        });
    // The smallest entry is a miss when nothing was found, and there is none at all for an empty
    // list; neither gives a closest call.
    if (closest != minigames_.end() && closest->found) {
        lines.push_back("  closest call: " + closest->name + ", found with " +
                        Fixed(closest->timeLimit - closest->seconds) + " s of " + Fixed(closest->timeLimit) +
                        " s left");
    }
    return lines;
}

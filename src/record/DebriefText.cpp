/*
 * Words a run's values for the player by filling patterns from the string tables with
 * RecordTexts::Fill, which leaves the order of the parts to each translation. Nothing is stored
 * between calls, so text made after a language change is in the new language, while strings handed
 * out earlier stay as they were.
 */
#include "record/DebriefText.h"

#include "localization/Localizer.h"
#include "localization/ObjectLocalizerExtensions.h"
#include "record/RecordTexts.h"
#include "record/RunRecord.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

std::string DebriefText::Word(std::string_view name) const {
    // The name is wrapped as a reference, so "Title" is looked up as "${Debrief/Title}".
    return Localizer::Translate(engine_, "${Debrief/" + std::string(name) + "}");
}

std::string DebriefText::Title(const MinigameRecord& minigame, int position) const {
    const std::string number = std::to_string(position);
    const std::string kind = ObjectLocalizerExtensions::ToLocalizedString(engine_, minigame.scene);
    const std::string phase = std::to_string(minigame.phaseFolder);
    // The pattern's {0} is the position, {1} the scene kind and {2} the template's phase folder,
    // not the run's phase that counts from 0.
    return RecordTexts::Fill(Word("Minigame"), {number, kind, phase});
}

std::string DebriefText::IssueTypeName(IssueType type) const {
    return ObjectLocalizerExtensions::ToLocalizedString(engine_, type);
}

std::string DebriefText::Outcome(MinigameOutcome outcome) const {
    switch (outcome) {
        case MinigameOutcome::Found:
            return Word("Found");
        case MinigameOutcome::WrongTap:
            return Word("WrongTap");
        case MinigameOutcome::TimedOut:
            return Word("TimedOut");
    }
    return {};
}

// Rounding comes before the split, so a carry reaches the whole seconds: 7.96 becomes 80 tenths
// and reads "8", while 4.24 becomes 42 and reads "4", the separator and "2". Negative times count
// as 0.
std::string DebriefText::Seconds(double seconds) const {
    // Tenths of a second, and none for a whole number ("8", "4.2"; "4,2" in Spanish).
    const long tenths = std::lround(std::max(seconds, 0.0) * 10);
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += Word("DecimalSeparator") + std::to_string(tenths % 10);
    return text;
}

std::string DebriefText::Time(double taken, double limit) const {
    const std::string spent = Seconds(taken);
    const std::string allowed = Seconds(limit);
    return RecordTexts::Fill(Word("Time"), {spent, allowed});
}

std::string DebriefText::Feedback(const MinigameRecord& minigame) const {
    return Localizer::Translate(engine_, minigame.feedback);
}

std::string DebriefText::Rule(const MinigameRecord& minigame) const {
    // Returns before the pattern is used, as it would otherwise show its lead-in with nothing
    // after it.
    if (minigame.rule.empty()) return {};
    const std::string cited = Localizer::Translate(engine_, minigame.rule);
    return RecordTexts::Fill(Word("Rule"), {cited});
}

std::string DebriefText::Summary(const RunRecord* run) const {
    if (!run) return Word("NoRun");
    const std::optional<IssueType> missed = run->MostMissed();
    const std::string score = run->ScoreText();
    const std::string strikes = std::to_string(run->strikes());
    const std::string limit = std::to_string(run->maxStrikes);
    // MostMissed gives no type when there is none to name, and a phrase from the tables takes its
    // place in {3}.
    const std::string most = missed ? IssueTypeName(*missed) : Word("NothingMissed");
    return RecordTexts::Fill(Word("Summary"), {score, strikes, limit, most});
}

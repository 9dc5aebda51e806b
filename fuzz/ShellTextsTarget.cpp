// Arbitrary bytes as the shell's text table ("OBXLocalizationFile"), read as its manager reads it.

#include "FuzzTargets.h"
#include "localization/LocalizationData.h"

void fuzzing::ShellTexts(std::string_view bytes) {
    (void)Orvanne::Brelvox::LocalizationData::Parse(bytes);
}

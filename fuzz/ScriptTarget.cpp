// Arbitrary bytes as an automation script (--script FILE), read as the program reads it before a run.

#include "FuzzTargets.h"
#include "app/automation/ScriptParser.h"

void fuzzing::Script(std::string_view bytes) {
    (void)ScriptParser::Parse(bytes);
}

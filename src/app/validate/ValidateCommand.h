#pragma once

// `inspection-game validate [--assets DIR]`: checks the main scene and every minigame template of the
// asset folder the way the game loads them, prints each problem as one "file: object: field: problem"
// line on standard output, and ends with 0 when there is none, 1 when there are some, 2 for bad
// arguments.
class ValidateCommand {
  public:
    static constexpr const char* kName = "validate";

    // Whether the command line asks for this command (its first argument is "validate").
    static bool Requested(int argc, char** argv);
    static int Run(int argc, char** argv);
};

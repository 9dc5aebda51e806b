#pragma once

// `inspection-game check-texts [--language TAG] [--size WxH] [--settings FILE] [--script FILE] ...`:
// plays a won and a failed autoplay run (after the script, when one is given) and prints, for every text
// drawn on the screen that the string tables of the language then spoken do not hold, one
// `object: "text": not from the <tag> tables` line on standard output. Ends with 0 when every text was
// from the tables, 1 when one was not or a run did not end well, 2 for bad arguments.
class CheckTextsCommand {
  public:
    static constexpr const char* kName = "check-texts";

    // Whether the command line asks for this command (its first argument is "check-texts").
    static bool Requested(int argc, char** argv);
    static int Run(int argc, char** argv);
};

#pragma once

// `inspection-game check-layout [--size WxH]... [--language en|es]... [--seed N]`: plays a won and a failed
// autoplay run at each screen size and in each language (by default the four landscape sizes the game is made
// for and every language of the tables) and prints, at each screen state, one `screen: element: problem` line
// for every text label clipped or covered by another drawn element and every tap target under 9 mm on
// a 6.5-inch phone with that many pixels, or covered. Ends with 0 when clean, 1 when a problem was found or a
// run did not end well, 2 for bad arguments.
class CheckLayoutCommand {
  public:
    static constexpr const char* kName = "check-layout";

    static bool Requested(int argc, char** argv);
    static int Run(int argc, char** argv);
};

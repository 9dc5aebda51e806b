#pragma once

#include "platform/runtime/Event.h"

class MiniGameBase;
class OrderedTapsMinigame;

// What a run tells those who follow it (the trainer's record, the debrief), as it happens. Raising one
// changes nothing in the run, and a handler must leave the run as it found it.
struct RunEvents {
    // The start button began a run.
    platform::Event<> runStarted;
    // A minigame was set up and started: its issue shows and its time limit is set.
    platform::Event<const OrderedTapsMinigame&> minigameStarted;
    // A minigame's start delay ran out: its timer runs and it takes taps.
    platform::Event<const MiniGameBase&> timerStarted;
    // A minigame reported its outcome; the run's counters have not advanced yet.
    platform::Event<const MiniGameBase&> minigameEnded;
    // The run is over ("Game Ends"): true for the win ending, false for the fail ending.
    platform::Event<bool> runEnded;
    // A restart began; a run that had not ended is given up.
    platform::Event<> restarted;
    // Something outside the game (an ad window) is over the minigame in play and asked to pause the run;
    // raised each time it asks, whether or not the run was paused already.
    platform::Event<> interrupted;
};

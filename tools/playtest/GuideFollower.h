// A player who does what the guided tutorial asks, by touches and by what the screen shows.
#pragma once

#include "tools/playtest/Driver.h"

namespace playtest {

// The step of the guide that is on screen, or 0.
int shownGuideStep();

// One move: turns the page of a comic that covers the guide, presses the button under the red
// arrow or else "next", and lets a moment pass.
void obeyGuide(Driver& game);

// Obeys until the guide has gone or shows `lastStep`. Fails when a step leads nowhere.
void followGuide(Driver& game, int lastStep = 0);

} // namespace playtest

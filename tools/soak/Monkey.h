// A player without a plan. He mostly presses real buttons, which takes him deep into the game, and
// does so at the worst moments: twice in a frame, or with Back or a call coming in mid-touch.
#pragma once

#include "tools/soak/Trial.h"

namespace soak {

// One input. A game that he quits is started again.
void makeRandomInput(Trial& trial);

} // namespace soak

// The promise that the player is never stuck: from any screen, what a finger can reach leads back
// to the bare game scene, with nothing left for the Back key to close and a battle that moves.
#pragma once

#include "tools/soak/Trial.h"

namespace soak {

// Cheap enough to follow every input: the Back key does not believe in a popup that is gone.
void requireBackStateInSight();

// Answers, closes and reads whatever is in the way, the guide included.
void reachBareScene(Trial& trial);

// The same, and then sees the battle move.
void findWayOn(Trial& trial);

} // namespace soak

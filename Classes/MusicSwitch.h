// All that the bridge needs of the game: silence during a full-screen ad. The game's sound switches
// implement it.
#pragma once

class MusicSwitch {
public:
    static void pause();
    static void resume();
};

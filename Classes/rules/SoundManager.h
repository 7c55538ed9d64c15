// The one gate to the engine's audio. It honours the player's two switches, which it reads from
// the store on every call, and the pause around videos and the offer wall.
#pragma once

#include "Classes/rules/SingleInstance.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class SoundManager : public SingleInstance<SoundManager> {
public:
    // Effects. The id is 0 when nothing was played.
    static unsigned SoundEffectStart(std::string_view path, bool loop = false);
    static void SoundEffectStop(unsigned effect);
    static void SoundEffectStopAll();

    // Music. A pause silences the effects too, until music is resumed or started.
    static void SoundBgmStart(std::string_view path, bool loop);
    static void SoundBgmPause();
    static void SoundBgmResume();

    // The playlist, which this edition leaves empty. With `keepGoing`, each update that finds the
    // music over starts the next entry.
    static void InitLoopBgmSound();
    static void SoundBgmNextStart(bool keepGoing);
    void update(float seconds) const;

    std::vector<std::string> playlist;

private:
    bool paused_ = false;
    bool playlistActive_ = false;
    std::size_t playlistIndex_ = 0;
};

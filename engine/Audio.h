// One piece of music and any number of effects, named by resource path. Without a device nothing
// is heard, and everything else holds.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Audio {
public:
    using EffectId = unsigned; // never 0

    void playMusic(std::string_view path, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const;
    const std::string& music() const; // the path last started; empty once stopped

    EffectId playEffect(std::string_view path, bool loop);
    void pauseEffect(EffectId effect);
    void pauseAllEffects();
    void resumeAllEffects();
};

Audio& audio();

} // namespace engine

// One piece of music and any number of effects, named by resource path. Without a device nothing
// is heard, and everything else holds.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Mixer;
class Resources;

class Audio {
public:
    using EffectId = unsigned; // never 0

    // Silent until `openDevice`.
    explicit Audio(Resources& resources);
    ~Audio();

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
    const std::string& lastEffect() const { return lastEffect_; } // the path last started

    // For the engine, which gives the device up in the background. The music then goes on from
    // where it was, and the effects are over.
    void openDevice();
    void closeDevice();

private:
    const std::optional<std::string>& fileOf(std::string_view path);
    void startMusic();

    Resources& resources_;
    std::unique_ptr<Mixer> mixer_;
    std::map<std::string, std::optional<std::string>, std::less<>> files_;

    std::string music_;
    bool musicLoops_ = false;
    bool musicPaused_ = false;
    double musicPosition_ = 0; // in seconds, while there is no device

    std::string lastEffect_;
    EffectId lastEffectId_ = 0;
};

Audio& audio();

} // namespace engine

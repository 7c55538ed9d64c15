// The open audio device behind `Audio`. Music is streamed; an effect is decoded once and kept.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Mixer {
    struct Opened {};

public:
    // Null, and logged, when there is no device.
    static std::unique_ptr<Mixer> open();
    explicit Mixer(Opened);
    ~Mixer();

    // Playing gives false for a file that does not decode.
    bool playMusic(const std::string& file, bool loop, double fromSecond);
    void stopMusic();
    void setMusicPaused(bool paused);
    bool hasMusicEnded() const;
    double musicPosition() const;

    bool playEffect(const std::string& file, bool loop, unsigned id);
    void pauseEffect(unsigned id);
    void setEffectsPaused(bool paused);

private:
    static constexpr int kChannels = 24;

    struct Free {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
    };

    std::unique_ptr<Mix_Music, Free> music_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects_;
    std::array<unsigned, kChannels> effectOnChannel_{};
};

} // namespace engine

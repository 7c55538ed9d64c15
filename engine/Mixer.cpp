#include "engine/Mixer.h"

#include "engine/Log.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;
constexpr int kEveryChannel = -1;

// The file is closed here, because SDL_mixer leaves one of an unknown format open.
Mix_Chunk* decodeEffect(const std::string& file)
{
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromFile(file.c_str(), "rb"), SDL_RWclose);
    return source ? Mix_LoadWAV_RW(source.get(), 0) : nullptr;
}

// ALSA's own messages, such as one for each card that it looks for on a machine without any.
void dropAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...)
{}

// SDL plays through ALSA where there is no sound server, and ALSA tells the terminal of every step
// of a search that fails, where SDL gives the cause in one line that the game logs. The messages go
// to a handler of ALSA's own, so the terminal keeps whatever else the game and its threads write.
void quietAlsa()
{
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // The library that SDL loads, kept as long as the process runs, as it keeps the handler.
    static void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<int (*)(Handler)>(setHandler)(dropAlsaMessage);
}

} // namespace

std::unique_ptr<Mixer> Mixer::open()
{
    quietAlsa();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0)
        return std::make_unique<Mixer>(Opened{});

    log(std::string("no audio device, so the game runs silent: ") + SDL_GetError());
    if (hasDriver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

Mixer::Mixer(Opened)
{
    Mix_AllocateChannels(kChannels);
}

Mixer::~Mixer()
{
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::playMusic(const std::string& file, bool loop, double fromSecond)
{
    music_.reset(Mix_LoadMUS(file.c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), loop ? kForever : 1) != 0)
        return false;
    if (fromSecond > 0)
        Mix_SetMusicPosition(fromSecond);
    setMusicPaused(false);
    return true;
}

void Mixer::stopMusic()
{
    music_.reset();
}

void Mixer::setMusicPaused(bool paused)
{
    if (paused)
        Mix_PauseMusic();
    else
        Mix_ResumeMusic();
}

bool Mixer::hasMusicEnded() const
{
    return !music_ || Mix_PlayingMusic() == 0;
}

double Mixer::musicPosition() const
{
    return music_ ? Mix_GetMusicPosition(music_.get()) : 0;
}

bool Mixer::playEffect(const std::string& file, bool loop, unsigned id)
{
    const auto [entry, isNew] = effects_.try_emplace(file);
    if (isNew)
        entry->second.reset(decodeEffect(file));
    if (!entry->second)
        return false;

    // With every channel busy, the effect that has played longest gives way.
    int channel = Mix_GroupAvailable(kEveryChannel);
    if (channel < 0)
        channel = std::max(Mix_GroupOldest(kEveryChannel), 0);
    Mix_PlayChannel(channel, entry->second.get(), loop ? kForever : 0);
    effectOnChannel_[channel] = id;
    return true;
}

void Mixer::pauseEffect(unsigned id)
{
    for (int channel = 0; channel < kChannels; ++channel) {
        if (effectOnChannel_[channel] == id)
            Mix_Pause(channel);
    }
}

void Mixer::setEffectsPaused(bool paused)
{
    if (paused)
        Mix_Pause(kEveryChannel);
    else
        Mix_Resume(kEveryChannel);
}

} // namespace engine

/*
 * Passes sound requests to the engine after checking the player's switches and a shared pause
 * flag. Starting or resuming music lifts the pause, while effects asked for during one are
 * dropped, not queued. The playlist moves on only through `update`, which has to be called
 * regularly to notice that a track has ended.
 */
#include "Classes/rules/SoundManager.h"

#include "Classes/MusicSwitch.h"
#include "Classes/rules/StoreKeys.h"
#include "engine/Audio.h"

using engine::audio;

unsigned SoundManager::SoundEffectStart(std::string_view path, bool loop)
{
    if (getInstance()->paused_ || !StoreKey::kEffectsOn.get())
        return 0;
    return audio().playEffect(path, loop);
}

void SoundManager::SoundEffectStop(unsigned effect)
{
    audio().pauseEffect(effect);
}

void SoundManager::SoundEffectStopAll()
{
    audio().pauseAllEffects();
}

void SoundManager::SoundBgmStart(std::string_view path, bool loop)
{
    // A track started by itself ends the playlist's run, or `update` would follow it with the next
    // entry.
    getInstance()->playlistActive_ = false;
    getInstance()->paused_ = false;
    if (audio().isMusicPlaying())
        audio().stopMusic();
    if (StoreKey::kMusicOn.get())
        audio().playMusic(path, loop);
}

void SoundManager::SoundBgmPause()
{
    getInstance()->paused_ = true;
    if (audio().isMusicPlaying())
        audio().pauseMusic();
    audio().pauseAllEffects();
}

void SoundManager::SoundBgmResume()
{
    getInstance()->paused_ = false;
    if (StoreKey::kMusicOn.get() && !audio().isMusicPlaying())
        audio().resumeMusic();
    if (StoreKey::kEffectsOn.get())
        audio().resumeAllEffects();
}

void SoundManager::InitLoopBgmSound()
{
    getInstance()->playlistIndex_ = 0;
}

void SoundManager::SoundBgmNextStart(bool keepGoing)
{
    SoundManager& sound = *getInstance();
    if (sound.playlist.empty())
        return;
    const std::size_t index = sound.playlistIndex_ % sound.playlist.size();
    SoundBgmStart(sound.playlist[index], false);
    // Set after the start, because `SoundBgmStart` clears it.
    sound.playlistActive_ = keepGoing;
    // May equal the size, and wraps at the next use: of three entries, index 2 stores 3, which
    // then gives 0.
    sound.playlistIndex_ = index + 1;
}

void SoundManager::update(float /*seconds*/) const
{
    if (playlistActive_ && !paused_ && !audio().isMusicPlaying())
        SoundBgmNextStart(true);
}

void MusicSwitch::pause()
{
    SoundManager::SoundBgmPause();
}

void MusicSwitch::resume()
{
    SoundManager::SoundBgmResume();
}

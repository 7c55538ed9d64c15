/*
 * Keeps the wanted music as plain state (path, loop, pause and position) and plays it through a
 * mixer that exists only while the device is open. Requests made without a mixer still change that
 * state, so `openDevice` can start the music from it, and `closeDevice` saves the position for the
 * next opening. Effects have no such state and are lost with the mixer.
 */
#include "engine/Audio.h"

#include "engine/Mixer.h"
#include "engine/Resources.h"

namespace engine {

Audio::Audio(Resources& resources) : resources_(resources) {}

Audio::~Audio() = default;

void Audio::playMusic(std::string_view path, bool loop)
{
    music_ = path;
    musicLoops_ = loop;
    musicPaused_ = false;
    musicPosition_ = 0;
    startMusic();
}

void Audio::startMusic()
{
    // `musicPosition_` is 0 when `playMusic` calls this, and the place saved by `closeDevice` when
    // `openDevice` does. The old piece stops even if the new path has no file.
    const auto& file = fileOf(music_);
    if (!mixer_)
        return;
    mixer_->stopMusic();
    if (file && !mixer_->playMusic(*file, musicLoops_, musicPosition_))
        resources_.reportMissing(music_);
}

void Audio::stopMusic()
{
    music_.clear();
    if (mixer_)
        mixer_->stopMusic();
}

void Audio::pauseMusic()
{
    musicPaused_ = true;
    if (mixer_)
        mixer_->setMusicPaused(true);
}

void Audio::resumeMusic()
{
    musicPaused_ = false;
    if (mixer_)
        mixer_->setMusicPaused(false);
}

bool Audio::isMusicPlaying() const
{
    return !music_.empty() && !musicPaused_ && !(mixer_ && mixer_->hasMusicEnded());
}

const std::string& Audio::music() const
{
    return music_;
}

Audio::EffectId Audio::playEffect(std::string_view path, bool loop)
{
    lastEffect_ = path;
    // The id wraps past the largest unsigned value to 0, which is skipped, so 1 follows.
    if (++lastEffectId_ == 0)
        ++lastEffectId_;
    const auto& file = fileOf(path);
    if (mixer_ && file && !mixer_->playEffect(*file, loop, lastEffectId_))
        resources_.reportMissing(path);
    return lastEffectId_;
}

void Audio::pauseEffect(EffectId effect)
{
    if (mixer_)
        mixer_->pauseEffect(effect);
}

void Audio::pauseAllEffects()
{
    if (mixer_)
        mixer_->setEffectsPaused(true);
}

void Audio::resumeAllEffects()
{
    if (mixer_)
        mixer_->setEffectsPaused(false);
}

void Audio::openDevice()
{
    if (mixer_)
        return;
    mixer_ = Mixer::open();
    if (!mixer_ || music_.empty())
        return;
    startMusic();
    // `startMusic` doesn't look at the pause flag, so a paused piece is paused again here.
    mixer_->setMusicPaused(musicPaused_);
}

void Audio::closeDevice()
{
    if (!mixer_)
        return;
    // Forgets a piece that has played out, or the next `openDevice` would start it again. Both
    // questions need the mixer, so they come before the reset.
    if (mixer_->hasMusicEnded())
        music_.clear();
    musicPosition_ = mixer_->musicPosition();
    mixer_.reset();
}

// A battle plays the same few effects many times a second, so each is looked for only once.
const std::optional<std::string>& Audio::fileOf(std::string_view path)
{
    auto known = files_.find(path);
    // A path without a file is kept too, as an empty optional. References into a map survive later
    // insertions, so callers may hold the result.
    if (known == files_.end())
        known = files_.emplace(path, resources_.locate(path)).first;
    return known->second;
}

} // namespace engine

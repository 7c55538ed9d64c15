/*
 * Checks how pauses, the two sound switches in the store and the playlist decide what the engine
 * plays. The fixture starts a track, so each test begins with music running, and an effect counts
 * as played when its start returns a nonzero id.
 */
#include "Classes/rules/SoundManager.h"

#include "Classes/MusicSwitch.h"
#include "engine/Audio.h"
#include "tests/Classes/rules/RulesTest.h"

namespace {

using engine::audio;

class SoundManagerTest : public RulesTest {
protected:
    SoundManagerTest() { SoundManager::SoundBgmStart("music", true); }

    static bool effectPlays() { return SoundManager::SoundEffectStart("effect") != 0; }
};

TEST_F(SoundManagerTest, APauseSilencesEverythingUntilMusicResumesOrStarts)
{
    MusicSwitch::pause();
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_FALSE(effectPlays());
    MusicSwitch::resume();
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_TRUE(effectPlays());

    SoundManager::SoundBgmPause();
    // Starting a track ends the pause without a resume.
    SoundManager::SoundBgmStart("other", true);
    EXPECT_EQ(audio().music(), "other");
    EXPECT_TRUE(effectPlays());
}

TEST_F(SoundManagerTest, EachSwitchSilencesItsOwnKind)
{
    engine::store().setBool("DATA_BGM", false);
    // Turning the switch off is followed by a pause and a resume, because resuming is where it
    // must hold the music back.
    SoundManager::SoundBgmPause();
    SoundManager::SoundBgmResume();
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_TRUE(effectPlays());
    SoundManager::SoundBgmStart("other", true);
    EXPECT_FALSE(audio().isMusicPlaying());

    engine::store().setBool("DATA_EFFECT", false);
    EXPECT_FALSE(effectPlays());
}

TEST_F(SoundManagerTest, ThePlaylistGoesRound)
{
    SoundManager& sound = *SoundManager::getInstance();
    // With an empty playlist the current track stays.
    SoundManager::SoundBgmNextStart(true);
    EXPECT_EQ(audio().music(), "music");

    sound.playlist = {"one", "two"};
    SoundManager::InitLoopBgmSound();
    SoundManager::SoundBgmNextStart(true);
    for (const char* playing : {"one", "two", "one"}) {
        sound.update(0);
        EXPECT_EQ(audio().music(), playing);
        // Once the music has stopped, the next update moves on.
        audio().stopMusic();
    }
    // The playlist belongs to the singleton and would reach later tests.
    sound.playlist.clear();
}

} // namespace

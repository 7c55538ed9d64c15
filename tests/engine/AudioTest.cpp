/*
 * Plays short waves through the engine's audio and checks what is heard or what the audio reports
 * about itself. The fixture puts the sounds into a temporary folder and names the file that
 * receives the output; a test then opens a device by driver name, gives orders and polls, because
 * playback runs on beside it. Each wave repeats one byte, so the tail of the output tells which
 * sounds are mixed.
 */
#include "engine/Audio.h"

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "tests/support/Files.h"
#include "tools/playtest/Process.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using playtest::eventually;
using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;

namespace {

// A tenth of a second at 44.1 kHz, 16-bit stereo, with every byte of the samples the same.
std::string steadyWave(char sampleByte)
{
    // The s suffix keeps the zero bytes inside the literal. The data chunk holds 44100 x 4 / 10 =
    // 17640 bytes, 0x44e8, and the RIFF size adds 36 bytes of headers: 17676, 0x450c. Another
    // length needs both numbers changed.
    return "RIFF\x0c\x45\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x44\xac\0\0\x10\xb1\x02\0\x04\0\x10\0"
           "data\xe8\x44\0\0"s +
           std::string(17640, sampleByte);
}

// SDL's "disk" driver writes what a loudspeaker would play into a file.
class AudioTest : public testing::Test {
protected:
    AudioTest()
    {
        writeFile(folder / "music.wav", steadyWave('\x11'));
        writeFile(folder / "effect.wav", steadyWave('\x22'));
        writeFile(folder / "broken.wav", "noise");
        setenv("SDL_DISKAUDIOFILE", (folder / "heard").c_str(), 1);
    }
    ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    void openDevice(const char* driver)
    {
        setenv("SDL_AUDIODRIVER", driver, 1);
        audio().openDevice();
    }

    // Looks only at the last 256 bytes, 64 stereo samples, since the file also keeps what was
    // heard before.
    bool comesToPlay(char sampleByte) const
    {
        return eventually(
            [&] { return readFile(folder / "heard").ends_with(std::string(256, sampleByte)); });
    }

    playtest::TemporaryFolder folder;
    Engine engine{{.resourceDirs = {folder.path()}, .simulated = false}};
};

// 0x1111 and 0x2222 add up to 0x3333 without clipping, so the byte 0x33 means both sounds at once.
// After a trip to the background the music goes on, but the looping effect does not.
TEST_F(AudioTest, MusicAndEffectsMixAndPauseApart)
{
    openDevice("disk");
    audio().playMusic("music.wav", true);
    const Audio::EffectId effect = audio().playEffect("effect.wav", true);
    EXPECT_TRUE(comesToPlay('\x33'));
    audio().pauseMusic();
    EXPECT_TRUE(comesToPlay('\x22'));
    audio().pauseEffect(effect);
    EXPECT_TRUE(comesToPlay('\0'));
    audio().resumeMusic();
    audio().resumeAllEffects();
    EXPECT_TRUE(comesToPlay('\x33'));

    engine.enterBackground();
    engine.enterForeground();
    EXPECT_TRUE(comesToPlay('\x11'));
}

TEST_F(AudioTest, MusicThatDoesNotLoopEndsAndABrokenFileIsReported)
{
    openDevice("disk");
    audio().playMusic("music.wav", false);
    EXPECT_TRUE(eventually([] { return !audio().isMusicPlaying(); }));
    audio().playEffect("broken.wav", false);
    EXPECT_THAT(resources().missing(), ElementsAre("broken.wav"));
}

TEST(ShippedSounds, AllDecodeAsEffectsAndAsMusic)
{
    const Engine engine;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio().openDevice();
    unsetenv("SDL_AUDIODRIVER");

    const std::filesystem::path click = resources().locate("Sound/button2.mp3").value();
    for (const auto& file : std::filesystem::directory_iterator(click.parent_path())) {
        const std::string path = "Sound/" + file.path().filename().string();
        audio().playEffect(path, false);
        audio().playMusic(path, true);
        EXPECT_TRUE(audio().isMusicPlaying()) << path;
    }
    EXPECT_THAT(resources().missing(), testing::IsEmpty());
}

// The state is kept without a device: stopped music cannot be resumed, and an effect gets a
// nonzero id even when its file is missing.
TEST_F(AudioTest, WithoutADeviceEverythingElseHolds)
{
    openDevice("none-such");
    audio().playMusic("music.wav", true);
    EXPECT_TRUE(audio().isMusicPlaying());
    audio().pauseMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    audio().stopMusic();
    audio().resumeMusic();
    EXPECT_FALSE(audio().isMusicPlaying());

    EXPECT_NE(audio().playEffect("gone.wav", false), 0u);
    EXPECT_THAT(resources().missing(), ElementsAre("gone.wav"));
}

} // namespace

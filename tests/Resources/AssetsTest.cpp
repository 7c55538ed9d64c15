// Every picture, sound and font that the game can ask for is there and decodes.
#include "engine/Engine.h"
#include "engine/Font.h"
#include "engine/Mixer.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "tests/support/Files.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <span>

namespace {

using namespace engine;
using Paths = std::set<std::string>;

// The paths that the game puts together, with braces that expand as in a shell.
constexpr const char* kFamilies[] = {
    "Assets/artifact/artifact_{0..11}.png",
    "Assets/bg/bg_{1,2,3,1000}_{1..4}.png",
    "Assets/bg/bg_hell_{1..3}_{1..3}.png",
    "Assets/comic/artifact/{power_ring,gold_eagle}.png",
    "Assets/comic/costume_1.png",
    "Assets/comic/cutscene_{1..3}.png",
    "Assets/comic/cutscene_hell_{1..6}.png",
    "Assets/comic/menu/comic_{01..11}_{on,off}.png",
    "Assets/comic/pet/cutscene_100_{1..4}.png",
    "Assets/comic/pet/cutscene_300_{1..3}.png",
    "Assets/comic/pet/cutscene_{600,900,1100}_{1..2}.png",
    "Assets/costume/equip/{head,body,cape,hand,foot}_{01..12}.png",
    "Assets/costume/equip/jewel_{01..05}.png",
    "Assets/effect/ef_{speed,coin,anger,princess}_{1..4}.png",
    "Assets/effect/ef_formerlife_{1..5}.png",
    "Assets/effect/effect_princess_{attack,move,cri,all}_{1..4}.png",
    "Assets/hero/new/{head,body,cape,hand,foot}_{01..12}_{walk,attack}_{1..4}.png",
    "Assets/hero/weapon_{01..53}_{walk,attack}_{1..4}.png",
    "Assets/mon/boss/boss_{1..6}.png",
    "Assets/mon/boss/treasure_{1..3}.png",
    "Assets/mon/hell/monster_{21..40}.png",
    "Assets/mon/monster_{01..20}.png",
    "Assets/pet/pet_{chick,princess}_{idle,walk,attack}_{1..4}.png",
    "Assets/pet/pet_{hamster,puriring}_{idle,walk,jump}_{1..4}.png",
    "Assets/pet/pet_dragon_attack_{1..3}_{1..6}.png",
    "Assets/pet/pet_dragon_idle_{1..4}.png",
    "Assets/pet_icon/pet_description_{1..5}.png",
    "Assets/pet_icon/peticon_{01..05}.png",
    "Assets/quest/quest_{1..25}.png",
    "Assets/shop/{shop,cash}_{1..8}.png",
    "Assets/shop/cash_discount_{2..6}.png",
    "Assets/shop/cash_speed_{4..6}.png",
    "Assets/shop/package_{1..2}.png",
    "Assets/stat/box_{1..2}.png",
    "Assets/stat/icon_{1..4}.png",
    "Assets/tutorial/tuto_{1..8}.png",
    "Assets/tutorial/tutorial_{01,02,03,05}.png",
    "Assets/ui/btn_auto_{coin,jewel}_{on,off}.png",
    "Assets/ui/loading{1..3}.png",
    "Sound/{crit,dragon_appear}{1..2}.mp3",
    "Sound/{monsterhit,monsterdie}_{1..3}.mp3",
    "Sound/hit_{1..5}.mp3",
};

// What stands between two braces: a list such as "on,off" or a range such as "01..12".
std::vector<std::string> choicesOf(const std::string& braced)
{
    // Both expressions are static, as expand comes through here again for each pair of braces and
    // compiling a regex is slow.
    static const std::regex kRange(R"((\d+)\.\.(\d+))");
    static const std::regex kItem("[^,]+");

    std::smatch range;
    // The whole text has to match, so a list of numbers such as "1,2,3,1000" is no range and is
    // split at its commas.
    if (!std::regex_match(braced, range, kRange))
        return {std::sregex_token_iterator(braced.begin(), braced.end(), kItem), {}};

    std::vector<std::string> numbers;
    for (int number = std::stoi(range[1]); number <= std::stoi(range[2]); ++number) {
        const std::string digits = std::to_string(number);
        // The lower bound sets the width: "01..12" gives 01 to 12, while "0..11" gives 0 to 11
        // without padding. One zero at most is added, which suits bounds of up to two digits.
        numbers.push_back(digits.size() < range.str(1).size() ? "0" + digits : digits);
    }
    return numbers;
}

// Replaces the first pair of braces by each of its choices and calls itself for the rest, until no
// brace is left. "{a,b}_{09..10}" becomes "a_{09..10}" and "b_{09..10}", and each of these becomes
// two paths. Braces have to come in pairs and may not be nested, since the first closing one is
// taken as the partner of the first opening one.
Paths expand(const std::string& family)
{
    const auto open = family.find('{');
    if (open == std::string::npos)
        return {family};

    const auto close = family.find('}');
    Paths paths;
    for (const std::string& choice : choicesOf(family.substr(open + 1, close - open - 1)))
        paths.merge(expand(family.substr(0, open) + choice + family.substr(close + 1)));
    return paths;
}

Paths pathsSpelledOutInTheCode()
{
    // Finds quoted paths within one line. A path with a percent sign is left out, because it is a
    // format that the game fills in; such paths have to be listed in kFamilies by hand.
    static const std::regex kPath(R"re("((?:Assets|Oru|Sound)/[^"%\n]*\.\w+)")re");

    Paths paths;
    for (const auto& file : std::filesystem::recursive_directory_iterator(CLASSES_DIR)) {
        if (file.is_regular_file()) {
            // Kept in a variable because the iterators below point into the text. The set gets
            // copies of the first group, the path without its quotes.
            const std::string source = readFile(file.path());
            paths.insert(std::sregex_token_iterator(source.begin(), source.end(), kPath, 1), {});
        }
    }
    return paths;
}

// Joins the paths found in the sources with the expanded families. A path that occurs in both is
// tested once, as these are sets.
Paths pathsEndingIn(std::string_view extension)
{
    Paths paths = pathsSpelledOutInTheCode();
    for (const char* family : kFamilies)
        paths.merge(expand(family));
    std::erase_if(paths, [&](const std::string& path) { return !path.ends_with(extension); });
    return paths;
}

// The samples of a sound as the mixer plays them, left and right in turn; none if it is damaged.
std::vector<Sint16> decodeSound(const std::string& path)
{
    const std::string file = resources().locate(path).value_or("");
    // SDL_mixer converts the sound to the format of the open device, so a mixer has to be open
    // before this call and stay open.
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(file.c_str()),
                                                                     Mix_FreeChunk);
    if (!chunk)
        return {};
    const auto* first = reinterpret_cast<const Sint16*>(chunk->abuf);
    // The length is in bytes, hence the division. The samples are copied out before the chunk is
    // freed on return.
    return {first, first + chunk->alen / sizeof(Sint16)};
}

// The largest swing to either side of zero. It needs at least one sample, as minmax has no answer
// for an empty range. The negation happens in int, so even -32768 gives 32768 without overflow.
int peakOf(std::span<const Sint16> samples)
{
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max<int>(-lowest, highest);
}

// Every test gets an engine of its own, built before its body runs and destroyed after it. The
// tests reach resources and textures through free functions and never name the member.
class AssetsTest : public testing::Test {
    Engine engine_;
};

TEST_F(AssetsTest, BracesExpandToEveryCombination)
{
    // The set is sorted, so the order expected here does not depend on the order of expansion.
    EXPECT_THAT(expand("{a,b}_{09..10}"), testing::ElementsAre("a_09", "a_10", "b_09", "b_10"));
}

TEST_F(AssetsTest, EveryPictureDecodes)
{
    const Paths pictures = pathsEndingIn(".png");
    // A picture known to be named in the sources. Without this check, a scan of the wrong folder
    // would leave only the families to test, and the test would still pass.
    ASSERT_TRUE(pictures.contains("Assets/ui/title.png")) << "the scan missed the sources";
    for (const std::string& path : pictures) {
        const auto texture = textures().get(path);
        // Not an assertion, so one run names every broken picture.
        EXPECT_TRUE(texture && texture->decode()) << path;
    }
}

TEST_F(AssetsTest, EveryFontOpens)
{
    const Paths fonts = pathsEndingIn(".ttf");
    ASSERT_TRUE(fonts.contains("Assets/fonts/visitor1.ttf")) << "the scan missed the sources";
    FontCache cache;
    // A digit that takes up width shows that the font was really opened and has a glyph to
    // measure.
    for (const std::string& path : fonts)
        EXPECT_GT(cache.get(path, 20)->advance(U'0'), 0) << path;
    // Asked last, so that it covers every lookup made in the loop.
    EXPECT_THAT(resources().missing(), testing::IsEmpty());
}

// A sound that starts late has lost the header that trims the encoder's padding. An effect would
// then lag behind its blow, and a loop would have a gap.
TEST_F(AssetsTest, EverySoundStartsAtOnceAndEndsWithoutAClick)
{
    // 441 frames are ten milliseconds at 44,100 Hz, and each frame has a left and a right sample.
    constexpr std::size_t kTenMilliseconds = 2 * 441;
    constexpr int kAudible = 200;
    // Full scale is 32,767, so this leaves a margin of about 8 %.
    constexpr int kNearlyClipping = 30'000;

    // Has to be set before the mixer opens, which is when SDL picks its driver. The dummy driver
    // needs no sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto mixer = Mixer::open();
    ASSERT_TRUE(mixer);

    const Paths sounds = pathsEndingIn(".mp3");
    ASSERT_TRUE(sounds.contains("Sound/bgm_prison.mp3")) << "the scan missed the sources";
    for (const std::string& path : sounds) {
        SCOPED_TRACE(path);
        const std::vector<Sint16> samples = decodeSound(path);
        // A damaged sound decodes to nothing and ends the test here. The spans below may not reach
        // past the samples, so this has to be an assertion.
        ASSERT_GT(samples.size(), kTenMilliseconds);
        EXPECT_GT(peakOf(std::span(samples).first(kTenMilliseconds)), kAudible);
        EXPECT_LT(peakOf(samples), kNearlyClipping);
        // The last left and right sample: a sound cut off while still loud would jump to silence
        // and click.
        EXPECT_LT(peakOf(std::span(samples).last(2)), kAudible);
    }
}

} // namespace

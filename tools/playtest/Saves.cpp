/*
 * Makes a save by writing a player's figures straight into the game's stored keys, instead of
 * playing up to them. `prepareSave` picks one of two constant players, stores the progress and
 * then marks the stories that go with it as read. The new player is the store left as it is.
 */
#include "tools/playtest/Saves.h"

#include "Classes/popups/GuideSteps.h"
#include "Classes/rules/Lists.h"
#include "Classes/rules/StoreKeys.h"
#include "Classes/scene/PetMilestones.h"

namespace playtest {
namespace {

struct Player {
    int floor;
    int life;
    // Gold is kept as text because 25 or 46 digits do not fit in 64 bits; the amount is that many
    // fives.
    std::size_t goldDigits;
    // The late player's two billion is near the top of an `int`, which is 2,147,483,647.
    int keys;
    int gems;
    int weapon;
    int quests;
    int questsOnAuto;
    int questLevel;
    std::string_view artifactLevels;
    // Indexed by the pet's id less `PET_CHICK`. Levels that are left out are 0, so {5, 2} gives
    // levels to the first two pets alone.
    std::array<int, kPetCount> petLevels;
};

constexpr Player kMiddle{.floor = 320,
                         .life = 3,
                         .goldDigits = 25,
                         .keys = 50'000,
                         .gems = 20'000,
                         .weapon = 28,
                         .quests = 12,
                         .questsOnAuto = 8,
                         .questLevel = 60,
                         .artifactLevels = "200,10,50,50,5,10,4,20,1,0,0",
                         .petLevels = {5, 2}};

constexpr Player kLate{.floor = 1100,
                       .life = 60,
                       .goldDigits = 46,
                       .keys = 2'000'000'000,
                       .gems = 500'000,
                       .weapon = EQUIP_LAST,
                       .quests = kQuestCount,
                       .questsOnAuto = kQuestCount,
                       .questLevel = 500,
                       .artifactLevels = "9000,45,9000,9000,25,80,10,9000,30,10,10",
                       .petLevels = {15, 12, 10, 10, 10}};

void storeProgress(const Player& player)
{
    StoreKey::kFloor.setInt(player.floor);
    StoreKey::kHighestFloor.setInt(player.floor);
    // Counts each life as if it had reached the present floor: 320 floors in 3 lives make 960. The
    // product is taken in 64 bits.
    StoreKey::kTotalFloors.setInt(std::int64_t{player.floor} * player.life);
    StoreKey::kLifeNumber.setInt(player.life);
    StoreKey::kGold.setText(std::string(player.goldDigits, '5'));
    StoreKey::kKeys.setInt(player.keys);
    StoreKey::kGems.setInt(player.gems);
    StoreKey::kEquip.setInt(player.weapon);
    StoreKey::kEquipLevel.setInt(3);
    // For the middle player the quests with ids up to 12 get level 60 and the later ones 0, so the
    // list still has an entry for every quest.
    StoreKey::kQuestLevels.setText(joinList(
        kAllQuests, [&](E_QUEST id) { return id <= player.quests ? player.questLevel : 0; }));
    StoreKey::kQuestAuto.setInt(player.questsOnAuto);
    StoreKey::kArtifactLevels.setText(player.artifactLevels);
    StoreKey::kPetLevels.setText(
        joinList(kAllPets, [&](E_PET id) { return player.petLevels[id - PET_CHICK]; }));
}

void markStoriesRead(const Player& player)
{
    skipGuide();
    StoreKey::kPictureTutorialSeen.set(true);
    // Marks every comic first; the lines after it take back those that this player cannot have
    // met, so they must stay below.
    for (const E_COMIC comic : kAllComics)
        StoreKey::comicSeen(comic).set(true);
    StoreKey::comicSeen(COMIC_CLEAR_1000).set(player.floor > kLastPrisonFloor);
    // A milestone's comic stays read only if its pet has a level. The middle player has not seen
    // those of the third pet and later.
    for (const PetMilestone& milestone : kPetMilestones)
        StoreKey::comicSeen(milestone.comic).set(player.petLevels[milestone.pet - PET_CHICK] > 0);
}

} // namespace

void prepareSave(Save save)
{
    // Nothing is cleared, so the save is new only if the data folder was empty.
    if (save == Save::New)
        return;
    const Player& player = save == Save::Middle ? kMiddle : kLate;
    storeProgress(player);
    markStoriesRead(player);
}

void skipGuide()
{
    StoreKey::kTutorialStep.set(kGuideAllDone);
}

std::string_view nameOf(Save save)
{
    // In the order of `Save`, whose value is the index: a new kind of save needs its name here at
    // the same place.
    constexpr std::string_view kNames[] = {"new", "middle", "late"};
    return kNames[static_cast<int>(save)];
}

} // namespace playtest

// What reaching a floor brings: offers, stories, pets, records and achievements.
#include "Classes/cells/CellPet.h"
#include "Classes/popups/Packages.h"
#include "Classes/rules/Records.h"
#include "Classes/rules/StoreKeys.h"
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/PetMilestones.h"
#include "Classes/scene/Player.h"

#include <algorithm>

namespace {

bool holdsFirstWeapon()
{
    return userInfo().getEquip() == EQUIP_FIRST;
}

bool hasNoQuest()
{
    return std::ranges::none_of(kAllQuests, [](E_QUEST id) { return userInfo().getQuest(id); });
}

struct FloorAchievement {
    int floor;
    Achievement achievement;
    bool (*condition)() = nullptr;
};
constexpr FloorAchievement kFloorAchievements[] = {
    {51, Achievement::Floor51WithFirstWeapon, holdsFirstWeapon},
    {100, Achievement::Floor100WithoutQuests, hasNoQuest},
    {300, Achievement::Floor300},
    {500, Achievement::Floor500},
    {700, Achievement::Floor700},
    {1000, Achievement::Floor1000},
};

} // namespace

// What the climb brings is paid in one frame with the end of its mark, so that it is paid once
// whenever the game is ended.
void HelloWorld::finishClimb(int floor)
{
    celebrateFloor(floor);
    if (StoreKey::kClimbRecorded.get())
        StoreKey::kClimbRecorded.set(false);
    else
        recordFloor(floor);
    StoreKey::kClimbingTo.setText({});
}

// A revival during the climb keeps the floor's records as the life that reached it leaves them;
// what the floor shows comes with the first scene of the new life.
void HelloWorld::recordLeftClimb()
{
    const int floor = StoreKey::kClimbingTo.getInt();
    if (floor <= 0 || StoreKey::kClimbRecorded.get())
        return;
    recordFloor(floor);
    StoreKey::kClimbRecorded.set(true);
}

// The floor was saved with the kill that opened the stairs, so a climb that the game left, by a
// close, a kill, a crash or another scene, is finished as the game starts again.
void HelloWorld::finishLeftClimb()
{
    if (const int floor = StoreKey::kClimbingTo.getInt(); floor > 0)
        finishClimb(floor);
}

// A comic's flag outlasts revivals, so each story is told, and each pet given, once.
void HelloWorld::celebrateFloor(int floor)
{
    for (const Package& package : kPackages) {
        if (floor == package.floor)
            showPackagePopup(package.kind, false);
    }
    if (floor == kLastPrisonFloor + 1 && !StoreKey::comicSeen(COMIC_CLEAR_1000).get())
        showComic(COMIC_CLEAR_1000);
    for (const PetMilestone& milestone : kPetMilestones) {
        if (floor == milestone.floor && !StoreKey::comicSeen(milestone.comic).get())
            grantMilestonePet(milestone);
    }
}

void HelloWorld::grantMilestonePet(const PetMilestone& milestone)
{
    showComic(milestone.comic);
    if (!userInfo().getPet(milestone.pet))
        rowOf(milestone.pet)->gainLevel();
    if (milestone.pet == PET_HAMSTER) // its story ends with the page that the later comic repeats
        StoreKey::comicSeen(COMIC_CLEAR_300_NEW).set(true);
}

void HelloWorld::recordFloor(int floor)
{
    Records::setLifeNumber(Records::lifeNumber()); // the first climb puts the first life on record
    if (floor > Records::highestFloor().value_or(0)) {
        Records::setHighestFloor(floor);
        OruGooglePlay::UpdateLeaderBoardScore(Leaderboard::HighestFloor, floor);
    }
    const int totalFloors = Records::totalFloors() + 1;
    Records::setTotalFloors(totalFloors);
    OruGooglePlay::UpdateLeaderBoardScore(Leaderboard::TotalFloors, totalFloors);

    for (const FloorAchievement& goal : kFloorAchievements) {
        if (floor == goal.floor && (!goal.condition || goal.condition()))
            OruGooglePlay::UnlockAchievement(goal.achievement);
    }
    advanceMission(DAILY_QUEST_FLOORS);
}

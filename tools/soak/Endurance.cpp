#include "Classes/OruUtils.h"
#include "Classes/rules/Records.h"
#include "Classes/scene/Player.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "tools/soak/Soak.h"
#include "tools/soak/WayOn.h"

#include <malloc.h>

#include <iostream>

// There when the program runs under AddressSanitizer, which has a heap of its own.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

using namespace engine;

namespace soak {
namespace {

constexpr int kSecondsPerMinute = 60;

struct Usage {
    std::size_t nodes;
    std::size_t textures;
    std::size_t kilobytes;

    std::string text() const
    {
        return OruUtils::format("%d nodes, %d textures, %d KB", nodes, textures, kilobytes);
    }
};

// Two births look alike but for the monster, the hero's line, and the pictures and glyphs that have
// been drawn by then. Over a day, one byte lost in every frame is more than this.
constexpr Usage kSlackAtBirth{.nodes = 10, .textures = 10, .kilobytes = 2048};
// A scene in its old age also holds numbers in flight, and the pictures of all that it has met.
constexpr Usage kSlackInOldAge{.nodes = 100, .textures = 100, .kilobytes = 256};

std::size_t bytesInUse()
{
    if (__sanitizer_get_current_allocated_bytes)
        return __sanitizer_get_current_allocated_bytes();
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

Usage measure()
{
    return {Stage::nodeCount(), textures().count(), bytesInUse() / 1024};
}

void requireFlat(const Usage& first, const Usage& now, const Usage& slack)
{
    require(now.nodes <= first.nodes + slack.nodes &&
                now.textures <= first.textures + slack.textures &&
                now.kilobytes <= first.kilobytes + slack.kilobytes,
            first.text() + " have grown to " + now.text());
}

void visit(Trial& trial, std::string_view button)
{
    reachBareScene(trial);
    trial.tap(button);
}

void playMinute(Trial& trial)
{
    for (const std::string_view tab : {"QUEST", "ARTIFACT", "EQUIP"}) {
        visit(trial, tab);
        trial.tapIfInReach("btn_gift_bg.png");
    }
    for (const std::string_view popup : {"MENU", "STAT_MAIN", "DAILY_MISSION"})
        visit(trial, popup);
    reachBareScene(trial);
    trial.wait(kSecondsPerMinute);
    trial.game.away(kSecondsPerMinute);
    trial.game.frame();
    reachBareScene(trial);
}

void visitCostumeRoom(Trial& trial)
{
    visit(trial, "COSTUME_JOIN");
    for (const std::string_view tab : {"BODY", "CAPE", "HAND", "FOOT", "JEWEL", "HEAD"})
        trial.tap(tab);
    trial.draw();
    reachBareScene(trial);
}

void revive(Trial& trial)
{
    // A life too short for the climb is helped up.
    userInfo().setFloor(std::max(userInfo().getFloor(), kFirstRevivalFloor));
    const int life = Records::lifeNumber();
    visit(trial, "PRESTIGE");
    trial.tap("popup_prestige_normal.png");
    trial.wait(1);
    require(Records::lifeNumber() == life + 1, "the revival does not take place");
    reachBareScene(trial);
}

// Returns what the new life starts with.
Usage liveOneLife(Trial& trial, int minutes)
{
    findWayOn(trial);
    const Usage young = measure();
    for (int minute = 0; minute < minutes; ++minute)
        playMinute(trial);
    findWayOn(trial);
    requireFlat(young, measure(), kSlackInOldAge);
    // Drawn after the measuring, since what stays decoded depends on the map of the moment.
    trial.draw();
    visitCostumeRoom(trial);
    revive(trial);
    return measure();
}

} // namespace

bool runEndurance(const Setup& setup, int lives, int minutesPerLife)
{
    const auto sitting = [&](Trial& trial) {
        playtest::prepareSave(playtest::Save::Late);
        trial.start();
        playMinute(trial); // opens the fonts
        const Usage first = liveOneLife(trial, minutesPerLife);
        Usage last = first;
        for (int life = 1; life < lives; ++life) {
            last = liveOneLife(trial, minutesPerLife);
            requireFlat(first, last, kSlackAtBirth);
        }
        std::cout << OruUtils::format("%s: %d lives of %d minutes, from %s to %s\n", setup.title(),
                                      lives, minutesPerLife, first.text(), last.text());
    };
    return Child(setup, sitting).finish();
}

} // namespace soak

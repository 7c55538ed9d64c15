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

void visit(Session& session, std::string_view button)
{
    reachBareScene(session);
    session.tap(button);
}

void playMinute(Session& session)
{
    for (const std::string_view tab : {"QUEST", "ARTIFACT", "EQUIP"}) {
        visit(session, tab);
        session.tapIfInReach("btn_gift_bg.png");
    }
    for (const std::string_view popup : {"MENU", "STAT_MAIN", "DAILY_MISSION"})
        visit(session, popup);
    reachBareScene(session);
    session.wait(kSecondsPerMinute);
    session.game.away(kSecondsPerMinute);
    session.game.frame();
    reachBareScene(session);
}

void visitCostumeRoom(Session& session)
{
    visit(session, "COSTUME_JOIN");
    for (const std::string_view tab : {"BODY", "CAPE", "HAND", "FOOT", "JEWEL", "HEAD"})
        session.tap(tab);
    session.draw();
    reachBareScene(session);
}

void revive(Session& session)
{
    // A life too short for the climb is helped up.
    userInfo().setFloor(std::max(userInfo().getFloor(), kFirstRevivalFloor));
    const int life = Records::lifeNumber();
    visit(session, "PRESTIGE");
    session.tap("popup_prestige_normal.png");
    session.wait(1);
    require(Records::lifeNumber() == life + 1, "the revival does not take place");
    reachBareScene(session);
}

// Returns what the new life starts with.
Usage liveOneLife(Session& session, int minutes)
{
    findWayOn(session);
    const Usage young = measure();
    for (int minute = 0; minute < minutes; ++minute)
        playMinute(session);
    findWayOn(session);
    requireFlat(young, measure(), kSlackInOldAge);
    // Drawn after the measuring, since the pixels that stay decoded depend on the map of the
    // moment.
    session.draw();
    visitCostumeRoom(session);
    revive(session);
    return measure();
}

} // namespace

bool runEndurance(const Setup& setup, int lives, int minutesPerLife)
{
    const auto sitting = [&](Session& session) {
        playtest::prepareSave(playtest::Save::Late);
        session.start();
        playMinute(session); // opens the fonts
        const Usage first = liveOneLife(session, minutesPerLife);
        Usage last = first;
        for (int life = 1; life < lives; ++life) {
            last = liveOneLife(session, minutesPerLife);
            requireFlat(first, last, kSlackAtBirth);
        }
        std::cout << OruUtils::format("%s: %d lives of %d minutes, from %s to %s\n", setup.title(),
                                      lives, minutesPerLife, first.text(), last.text());
    };
    return Child(setup, sitting).finish();
}

} // namespace soak

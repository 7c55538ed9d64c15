// Comics over the game scene, and the menu from which they are read again.
#include "Classes/popups/Comics.h"

#include "Classes/popups/ComicReader.h"
#include "Classes/popups/Popup.h"
#include "Classes/rules/Language.h"
#include "Classes/rules/Records.h"
#include "Classes/rules/StoreKeys.h"
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Player.h"

#include <algorithm>

using namespace engine;

namespace {

// The climb's comics in the order of their floors, then the rest; three to a row.
constexpr E_COMIC kMenuOrder[] = {
    COMIC_OPENING,    COMIC_CLEAR_100,    COMIC_CLEAR_300,     COMIC_CLEAR_600,
    COMIC_CLEAR_900,  COMIC_CLEAR_1000,   COMIC_CLEAR_1100,    COMIC_POWER_RING,
    COMIC_GOLD_EAGLE, COMIC_COSTUME_ROOM, COMIC_CLEAR_300_NEW,
};

bool isUnlocked(E_COMIC comic)
{
    const int floor = comicOf(comic).floor;
    const auto isEarned = [comic](const ArtifactStory& story) {
        return story.comic == comic && userInfo().getArtifactLevel(story.artifact) >= story.level;
    };
    return StoreKey::comicSeen(comic).get() || std::ranges::any_of(kArtifactStories, isEarned) ||
           (floor > 0 && Records::highestFloor().value_or(1) >= floor);
}

std::string menuPicture(E_COMIC comic, std::string_view state)
{
    return OruUtils::format("Assets/comic/menu/comic_%02d_%s.png", comic, state);
}

} // namespace

// A comic lies above the guide too, and whatever it covers is still there when it ends.
void HelloWorld::showComic(E_COMIC comic, int page)
{
    removeComic();
    StoreKey::comicSeen(comic).set(true);
    const auto onEnd = [this] {
        removeComic();
        if (backState == BACK_STORY_COMIC)
            backState = BACK_STORY;
    };
    comicNodes = addChild(make<ComicReader>(comic, page, onEnd), {.z = Z_COMIC});
}

void HelloWorld::removeComic()
{
    dismiss(comicNodes);
}

void HelloWorld::showStoryMenu()
{
    removeComic();
    Popup& popup = openBigPopup(kBigFrame, BACK_STORY);
    popup.addClose(handler(&HelloWorld::removeStoryMenu));
    popup.addTitle(Language::Trans("COMICS"));

    int place = 0;
    for (const E_COMIC comic : kMenuOrder) {
        const Vec2 at = popup.panel().pointAt(gridPoint(place++, 3, {0.2f, 0.8f}, {0.3f, 0.2f}));
        auto entry = popup.addButton(menuPicture(comic, "on"), at,
                                     [this, comic](auto&) { onStoryClick(comic); });
        entry->setName(std::string(comicKey(comic)));
        if (!isUnlocked(comic)) {
            entry->setDisabledImage(make<Sprite>(menuPicture(comic, "off")));
            entry->setEnabled(false);
        }
    }
}

void HelloWorld::onStoryClick(E_COMIC comic)
{
    backState = BACK_STORY_COMIC;
    showComic(comic);
}

// The eight picture pages that explain the game. Every button is named TUTO and tagged with the
// page that it counts as read: 0 in the menu, and the last for the close button.
#include "Classes/popups/Popup.h"
#include "Classes/rules/StoreKeys.h"
#include "Classes/scene/HelloWorld.h"

using namespace engine;

namespace {
constexpr int kPageCount = 8;
}

void HelloWorld::showTutorial(int page, E_BACK_STATE state)
{
    const std::string picture = numberedPicture("Assets/tutorial/tuto_", page);
    Popup& popup = openBigPopup({picture, 180, 0.5f, 0}, state, Z_TUTORIAL);

    auto close = popup.addClose(buttonHandler());
    close->setName("TUTO");
    close->setTag(kPageCount);
    auto ok = popup.addButton(kOkPicture, {popup.panel().width() / 2, 20}, buttonHandler());
    ok->setAnchor(kBottom);
    ok->setName("TUTO");
    ok->setTag(page);
}

void HelloWorld::turnTutorialPage(int pageRead)
{
    removeTutorial();
    if (pageRead < kPageCount)
        showTutorial(pageRead + 1, BACK_TUTORIAL_MENU);
    else
        StoreKey::kPictureTutorialSeen.set(true);
}

void HelloWorld::removeTutorial()
{
    closeBigPopup(menuOrNone());
    textures().purgeUnused(); // the pages are large
}

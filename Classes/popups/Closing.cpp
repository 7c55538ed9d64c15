// How the game scene's popups open and close, and what that does to the Back key.
#include "Classes/popups/Popup.h"
#include "Classes/rules/SoundManager.h"
#include "Classes/scene/HelloWorld.h"

using namespace engine;

Popup& HelloWorld::openBigPopup(const PopupFrame& frame, E_BACK_STATE state, int z)
{
    return showBigPopup(make<Popup>(frame), state, z);
}

Popup& HelloWorld::showBigPopup(const Handle<Popup>& popup, E_BACK_STATE state, int z)
{
    closeBigPopup(state);
    popupNodes.push_back(addChild(popup, {.z = z}));
    return *popup;
}

Popup& HelloWorld::openSmallPopup(const PopupFrame& frame)
{
    closeSmallPopup();
    currentPopup = addChild(make<Popup>(frame), {.z = Z_POPUP});
    return *currentPopup;
}

void HelloWorld::closeBigPopup(E_BACK_STATE stateAfter)
{
    for (const auto& node : std::exchange(popupNodes, {}))
        node->removeFromParent();
    backState = stateAfter;
}

void HelloWorld::closeSmallPopup()
{
    dismiss(currentPopup);
}

void HelloWorld::dismissSmallPopup()
{
    closeSmallPopup();
    backState = menuOrNone();
}

void HelloWorld::onRemovePrestige()
{
    SoundManager::SoundEffectStart(kClickSound);
    closeBigPopup(menuOrNone());
}

// The Back key can close the menu while one of its requests is under way.
HelloWorld::E_BACK_STATE HelloWorld::menuOrNone() const
{
    return menuNodes ? BACK_MENU : BACK_NONE;
}

bool HelloWorld::isPlayerBusy() const
{
    return backState != BACK_NONE || currentPopup || offlinePopup_ || comicNodes ||
           (loadingOverlay_ && loadingOverlay_->isVisible());
}

void HelloWorld::showWaitingPopups()
{
    showOwedReward();
    if (waitingOffer_ && !isPlayerBusy())
        showPackagePopup(*std::exchange(waitingOffer_, std::nullopt), false);
}

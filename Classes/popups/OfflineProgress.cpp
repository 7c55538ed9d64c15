// The gold that the hamster earned while the player was away.
#include "Classes/popups/Popup.h"
#include "Classes/rules/Economy.h"
#include "Classes/rules/Language.h"
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Player.h"

using namespace engine;

// Runs are counted off as they are drawn, so a second absence before OK adds only its own.
void HelloWorld::showBackgroundQuest()
{
    Model::UserInfo& player = userInfo();
    if (!player.getPet(PET_HAMSTER))
        return;
    std::string& gold = player.backgroundQuestGold;
    for (; player.backgroundQuestCount > 0; --player.backgroundQuestCount)
        gold = OruUtils::bigAddNum(gold, Economy::randomQuestRunPay());
    if (gold == "0")
        return;

    dismiss(offlinePopup_);
    offlinePopup_ = addChild(make<Popup>(kSmallFrame), {.z = Z_POPUP});
    Popup& popup = *offlinePopup_;
    popup.addTitle(Language::Trans("뿌루루방치효과"));
    popup.add(make<Sprite>("Assets/ui/popup_pururu.png"), kCentre, kBottom);
    popup.addText(Language::Trans("뿌루루코인획득") + OruUtils::convertNumberToShort(gold) +
                      Language::Trans("뿌루루코인획득완료"),
                  24, {0.5f, 0.42f});
    popup.addOk(handler(&HelloWorld::onRemoveBackgroundQuest));
}

void HelloWorld::onRemoveBackgroundQuest()
{
    dismiss(offlinePopup_);
    addMoneyGoldGem(GOODS_GOLD, std::exchange(userInfo().backgroundQuestGold, "0"), true);
}

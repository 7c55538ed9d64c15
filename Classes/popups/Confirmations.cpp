// The question before gems are spent, and a pet's description. A row checks its price again when
// the answer is yes.
#include "Classes/cells/CellArtifact.h"
#include "Classes/cells/CellAutoQuest.h"
#include "Classes/cells/CellPet.h"
#include "Classes/cells/CellShop.h"
#include "Classes/popups/Popup.h"
#include "Classes/rules/Language.h"
#include "Classes/scene/HelloWorld.h"

using namespace engine;
using namespace ModelCell;

void HelloWorld::askToBuy(std::string title, float titleSize, std::function<void()> buy)
{
    backState = BACK_ASK;
    Popup& popup = openSmallPopup(kQuestionFrame);
    popup.addTitle(std::move(title), titleSize);
    popup.addText(Language::Trans("정말 구매하시겠습니까?"), 36, {0.5f, 0.65f}, kTop);
    popup.addYesNo(
        [this, buy = std::move(buy)](auto&) {
            dismissSmallPopup();
            buy();
        },
        handler(&HelloWorld::dismissSmallPopup));
}

void HelloWorld::showAskPopupAutoQuest(CellAutoQuest& row)
{
    askToBuy(Language::Trans("자동 퀘스트 구매"), 32, [&row] { row.onUpgrade(GOODS_GEM); });
}

void HelloWorld::showAskPopupGoldKey(CellArtifact& row)
{
    const std::string& title = row.titleLabel->text();
    askToBuy(title.substr(0, title.find("Lv")), 26, [&row] { row.onUpgrade(); });
}

void HelloWorld::showAskPopupShop(CellShop& row)
{
    askToBuy(row.titleLabel->text(), 32,
             [&row] { row.isBoost() ? row.onUpgrade() : row.onBuyGold(); });
}

// A milestone may give the pet while the question is open; its second level was not asked about.
void HelloWorld::showAskPopupPet(CellPet& row)
{
    askToBuy(row.titleLabel->text(), 32, [&row, level = row.level] {
        if (row.level == level)
            row.onUpgrade();
    });
}

void HelloWorld::showDetailPopupPet(CellPet& row)
{
    Popup& popup = openBigPopup(kMediumFrame, BACK_PET_DETAIL);
    popup.addTitle(Language::Trans("펫 소개"));
    popup.add(make<Sprite>(numberedPicture("Assets/pet_icon/pet_description_", row.cellType)),
              {0.5f, 0.85f}, kTop);
    popup.addClose(handler(&HelloWorld::onRemovePrestige));
}

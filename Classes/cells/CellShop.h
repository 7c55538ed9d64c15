// A row of the shop. The offer wall and the two videos are free, and a video then rests for a
// cooldown that its row counts down; gold and the boosts cost gems, after a question.
#pragma once

#include "Classes/OruFyber.h"
#include "Classes/OruTapjoy.h"
#include "Classes/cells/Cell.h"

namespace ModelCell {

class CellShop : public Cell {
public:
    explicit CellShop(E_SHOP item);

    void update(float seconds) override;
    void drawUpgrade(); // the gold on offer, which grows with the player's income
    void drawFreeTimer() { startSchedule(); }

    void onBuyGold(); // everything but the boosts
    void onUpgrade(); // the boosts

    int gemPrice() const;
    bool isSoldForGems() const { return gemPrice() > 0; }
    bool isBoost() const { return cellType >= SHOP_MOVE_BOOST; }

    // The answers of the gem video, the gold video and the offer wall.
    static void ResultApplovinAdsCallBack(OruFyber::RESULT result);
    static void ResultUnityAdsCallBack(OruFyber::RESULT result);
    static void ResultTapJoyAdsCallBack(OruTapjoy::RESULT result);

    const E_SHOP cellType;

private:
    void onAskPopup();
    void countCooldown();
    std::string goldOnOffer() const;
    bool payGems() const;
};

} // namespace ModelCell

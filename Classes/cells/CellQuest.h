// The row of one quest. It sells the quest's levels, the first of which unlocks it, and runs it:
// when the gauge is full the quest pays, and starts again by itself on auto or else at a tap on its
// icon. The time left is kept in the player's record, so that a run survives the game being closed.
#pragma once

#include "Classes/cells/Cell.h"
#include "engine/ProgressBar.h"

namespace ModelCell {

class CellQuest : public Cell {
public:
    explicit CellQuest(E_QUEST quest);
    static std::string iconOf(E_QUEST quest);

    // Levels. Without `recompute`, only the bonuses are applied anew to the kept base price.
    void update(float seconds) override;
    void onUpgrade();
    void setSpend(bool recompute);
    void drawUpgrade();

    // Runs. After a load, `startResume` takes up the stored run; one that ended meanwhile is booked
    // with the scene, once, however long the player was away.
    void start();
    void onStartQuest() { start(); } // the tap on the icon
    void setAuto(bool on);
    void startResume();
    void drawTimer();

    const E_QUEST cellType;
    bool isAuto;
    bool isRunning = false;
    std::string upgradeMoney;
    std::string earnMoney; // of one run, before the gold rate and the coin boost
    engine::Handle<engine::ProgressBar> timeGauge;

private:
    void addGauge();
    void unlock();

    void run(double secondsLeft);
    void tick();
    void rest();
    void onCompleteCallBack();
    void onCompleteQuest();
    void showAutoMark();

    std::string baseUpgradeMoney;
    engine::Handle<engine::Sprite> lockSprite;
    engine::Handle<engine::Label> timeLabel;
    engine::Handle<engine::Label> pressLabel;
    engine::Handle<engine::Label> autoLabel;
};

} // namespace ModelCell

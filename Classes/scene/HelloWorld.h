// The game scene: the battle along the top, the lists of things to buy below it, and every popup.
// It is one class whose code is split by topic; each group below names its file.
//
// Whatever may outlive a scene (the player's record, the activity, a server) holds no pointer to
// one. It asks `getInstance()` when its time comes, and bears with there being none.
#pragma once

#include "Classes/OruGooglePlay.h"
#include "Classes/OruNode/OruMenu.h"
#include "Classes/rules/InfoQuest.h"
#include "Classes/rules/RunningGame.h"
#include "Classes/scene/LiveInstance.h"
#include "Classes/scene/Look.h"
#include "engine/ColorLayer.h"
#include "engine/Http.h"
#include "engine/ScrollView.h"
#include "engine/Stage.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class GuideScreen;
class Pet;
class Popup;
struct Attendance;
struct OwedReward;
struct PetMilestone;
struct PopupFrame;

namespace Model {
class Hero;
class Monster;
} // namespace Model

namespace ModelCell {
class Cell;
class CellAllEquip;
class CellArtifact;
class CellAutoQuest;
class CellCash;
class CellEquip;
class CellPet;
class CellQuest;
class CellShop;
} // namespace ModelCell

class HelloWorld : public engine::ColorLayer, public LiveInstance<HelloWorld>, private RunningGame {
public:
    template <class T>
    using Handle = engine::Handle<T>;
    template <class T>
    using List = std::vector<Handle<T>>;

    // The tab that is shown.
    enum E_GAME_STATE : int { QUEST, EQUIP, ARTIFACT, SHOP, CASH, PET };

    // The popup that the Back key acts on. Rewards and the battle's comics leave it as it is.
    enum E_BACK_STATE : int {
        BACK_NONE = 0,
        BACK_QUIT,
        BACK_MENU,
        BACK_PRESTIGE,
        BACK_COUPON,
        BACK_COUPON_SENT,
        BACK_AD_ERROR = 7,
        BACK_ASK,
        BACK_PET_DETAIL,
        BACK_TUTORIAL = 11,
        BACK_TUTORIAL_MENU,
        BACK_GUIDE,
        BACK_PACKAGE,
        BACK_CLOUD_ASK,
        BACK_STORY,
        BACK_STORY_COMIC,
        BACK_ATTEND,
        BACK_STAT_MENU,
        BACK_STAT_HUD,
        BACK_MISSION,
    };

    // HelloWorld.cpp
    static Handle<engine::Scene> createScene();
    HelloWorld();
    ~HelloWorld() override;
    void nextFrame(void (HelloWorld::*operation)());

    // HelloWorldButtons.cpp: the Back key, and every button that is told by its name.
    void onKeyRelease(engine::Key key) override;
    void onButtonTouched(OruNode::OruMenuItem& sender);
    void openTab(E_GAME_STATE tab); // as a tap on its button does, less the click

    // HelloWorldMoney.cpp: credits, counters, and the quests' earnings while the player was away.
    void addMoneyGoldGem(E_GOODS goods, std::string_view amount, bool white = false);
    void drawMoney();
    void drawFloor();
    void drawQuestTime();
    void setSaveMoney(std::string_view payout);

    // HelloWorldTables.cpp: the six lists.
    void changeGameState(E_GAME_STATE tab);
    void showNewQuest(); // the tabs' badges
    void drawEquip();
    void reDrawEquip();
    void reDrawEquipAndQuest();
    void reDrawQuest();
    void drawQuestAuto();
    void drawArtifact();
    void reSetHeroMotion();
    void removeTable() {} // the lists last as long as the scene

    // HelloWorldBoosts.cpp: whoever grants boost time sees to it that the timer runs.
    void ensureShopTimer();
    void startShopTimer(E_SHOP boost);
    void startCashMoveTimer(E_CASH product);

    // HelloWorldLoading.cpp: the overlay that swallows touches while an answer is awaited.
    static void ShowLoading();
    static void HideLoading();

    // HelloWorldMap.cpp
    void update(float seconds) override;

    // HelloWorldBattle.cpp
    void createPet(E_PET kind);
    Pet* findPet(E_PET kind) const;
    void redrawPetCoolTime(E_PET kind, bool reset);

    // HelloWorldRevival.cpp
    void showPrestige();

    // popups/Confirmations.cpp
    void showAskPopupAutoQuest(ModelCell::CellAutoQuest& row);
    void showAskPopupGoldKey(ModelCell::CellArtifact& row);
    void showAskPopupShop(ModelCell::CellShop& row);
    void showAskPopupPet(ModelCell::CellPet& row);
    void showDetailPopupPet(ModelCell::CellPet& row);

    // popups/Rewards.cpp: a reward is granted when its OK is pressed.
    static void startPurchase(E_CASH product);
    static void ResultInAppPurchase(OruGooglePlay::RESULT result);
    static void oweReward(const OwedReward& reward); // keeps it safe until then, and shows it
    void showReceiveAdsPopup();
    void showReceiveVunglePopup();
    void showErrorUnityAds();
    static std::string gainedText(E_GOODS goods, std::string_view amount);

    // popups/GameMenu.cpp: the player takes a quit back, as one that could not save, and the quit
    // popup that asked for it goes.
    void keepPlaying();

    // popups/Packages.cpp. Unless forced, an offer opens once a day and never once it is bought.
    void showPackagePopup(E_PACKAGE kind, bool forced);

    // popups/Comics.cpp
    void showComic(E_COMIC comic, int page = 1);

    // popups/OfflineProgress.cpp
    void showBackgroundQuest();

    // popups/CloudSave.cpp
    static void ReceiveSavedGamesUpdate(bool /*ok*/) { HideLoading(); }

    const engine::Size visibleSize;
    E_GAME_STATE gameState = EQUIP;
    E_BACK_STATE backState = BACK_NONE;
    int tutorialStep = 0;

    // The battle. The pets ride on the hero; there is no monster between one and the next.
    Handle<Model::Hero> hero;
    Handle<Model::Monster> monster;
    List<Pet> pets;

    // The rows, each list in the order of its ids; `cashCells` holds what is on sale, as shown.
    List<ModelCell::CellQuest> questCells;
    List<ModelCell::CellEquip> equipCells;
    List<ModelCell::CellArtifact> artifactCells;
    List<ModelCell::CellShop> shopCells;
    List<ModelCell::CellPet> petCells;
    List<ModelCell::CellCash> cashCells;
    Handle<ModelCell::CellAutoQuest> autoQuestCell;
    Handle<ModelCell::CellAllEquip> allEquipCell;
    const auto& rowOf(E_QUEST id) const { return questCells[id - 1]; }
    const auto& rowOf(E_EQUIP id) const { return equipCells[id - 1]; }
    const auto& rowOf(E_ARTIFACT id) const { return artifactCells[id - 1]; }
    const auto& rowOf(E_SHOP id) const { return shopCells[id - 1]; }
    const auto& rowOf(E_PET id) const { return petCells[id - 1]; }

    std::vector<Model::InfoQuest> dailyQuests;

    // The side buttons of the two videos, which their shop rows grey out while they cool down.
    Handle<Button> rewardGemButton;
    Handle<Button> rewardGoldButton;
    Handle<engine::Sprite> rewardGemIcon;
    Handle<engine::Sprite> rewardGoldIcon;

    // The gold, key and gem counters: a menu each, so that the guide can raise one alone.
    std::array<Handle<OruNode::OruMenu>, 3> currencyMenus;

private:
    // HelloWorld.cpp
    void startScene();
    static void listenToPlayer();
    void startTimers();
    std::string_view questPay(E_QUEST quest) const override;
    E_PRINCESS_BUFF heroBuff() const override;
    void hideLoadingOverlay() override { HideLoading(); }
    void stopForCloudLoad() override;
    void restartFromTitle() override;

    // HelloWorldButtons.cpp
    ButtonHandler buttonHandler();
    ButtonHandler handler(void (HelloWorld::*operation)());

    // HelloWorldHud.cpp
    void initUI();
    void initBottomAddUI();
    void addTabBar();
    void addCounters();
    void addBoostIcons();

    // HelloWorldMoney.cpp
    engine::Label& counterOf(E_GOODS goods) const;
    void resumeQuestsAndShowSaveMoney();
    void showSaveMoney();

    // HelloWorldTables.cpp
    void createTable();
    void createRows();
    void createQuestData();
    void showTable();
    void showGemStore();

    // HelloWorldBoosts.cpp
    void drawShopTimer();

    // HelloWorldMap.cpp
    void createMap();
    void removeMap();
    void moveMap();
    void recycleMap();

    // HelloWorldBattle.cpp: each step of the fight begins where an action of the hero ends.
    void createHero();
    void createEnemy();
    void startDungeon();
    void heroMoveDone();
    void heroAttack();
    void walkOn();
    void upstairsDungeon();
    void moveScreenEffect(bool toBlack);
    static void playFloorMusic();
    void freezeBattle();

    // HelloWorldMilestones.cpp
    void finishClimb(int floor);
    void finishLeftClimb();
    void recordLeftClimb();
    void celebrateFloor(int floor);
    void grantMilestonePet(const PetMilestone& milestone);
    static void recordFloor(int floor);

    // HelloWorldRevival.cpp
    void addRevivalChoices(Popup& popup, int floor);
    void onPrestige(OruNode::OruMenuItem& sender, bool special);
    void reStart();

    // popups/Closing.cpp. A big popup closes as one with all of `popupNodes`; a small one is the
    // `currentPopup`.
    Popup& openBigPopup(const PopupFrame& frame, E_BACK_STATE state, int z = Z_POPUP);
    Popup& showBigPopup(const Handle<Popup>& popup, E_BACK_STATE state, int z = Z_POPUP);
    Popup& openSmallPopup(const PopupFrame& frame);
    void closeBigPopup(E_BACK_STATE stateAfter);
    void closeSmallPopup();
    // These two return to the menu if it is open beneath.
    void onRemovePrestige(); // any big popup, with a click
    void dismissSmallPopup();
    E_BACK_STATE menuOrNone() const;
    bool isPlayerBusy() const;
    void showWaitingPopups();

    // popups/GameMenu.cpp
    void showMenu();
    void onRemoveMenu();
    void onMenuSwitch(OruNode::OruMenuItem& sender);
    void showQuit();
    void removeQuit() { closeBigPopup(BACK_NONE); }

    // popups/Confirmations.cpp
    void askToBuy(std::string title, float titleSize, std::function<void()> buy);

    // popups/Rewards.cpp
    void showRewardPopup(std::string_view titleKey, std::string text, std::function<void()> grant,
                         std::string_view sound = kRewardSound);
    void showOwedReward();
    void showReceivePurchasePopup(E_CASH product);
    void showReceiveTnkPopup(std::int64_t gems);
    void onReceivePurchase(E_CASH product);
    void onReceiveTnk(std::int64_t gems);
    void onReceiveAds();
    void onReceiveVungle(int gems);
    void onAdErrorConfirmed() { dismissSmallPopup(); }
    void grantVideoBoost();
    void settlePurchase(E_CASH product);

    // popups/Packages.cpp
    void onRemovePackage() { onRemovePrestige(); }
    void onBuyPackage(E_PACKAGE kind);
    void showReceivePackagePopup(E_PACKAGE kind);
    void onReceivePackage(E_PACKAGE kind);

    // popups/Comics.cpp
    void removeComic();
    void showStoryMenu();
    void onStoryClick(E_COMIC comic);
    void removeStoryMenu() { onRemovePrestige(); }

    // popups/PictureTutorial.cpp
    void showTutorial(int page, E_BACK_STATE state);
    void turnTutorialPage(int pageRead);
    void removeTutorial();

    // popups/Guide.cpp
    void showNewTutorial();
    void onNewTutorialClick();
    void removeNewTutorial();

    // popups/OfflineProgress.cpp
    void onRemoveBackgroundQuest();

    // popups/Coupons.cpp
    void showCouponPopup();
    void onCouponKeyboard(OruNode::OruMenuItem& key);
    void onRequestCoupon();
    bool checkUnvaildCoupon() const;
    static void saveCoupon(std::string code);
    void requestCoupon();
    static void ReceiveCouponResponse(const engine::HttpResponse& response, std::string_view stamp);
    void resultCoupon(std::string_view refusalKey);
    void showReceiveCouponPopup(E_GOODS goods, std::int64_t amount);
    void onReceiveCoupon(E_GOODS goods, std::int64_t amount);
    void resumeCouponEntry();
    void onRemoveCoupon() { onRemovePrestige(); }

    // popups/CloudSave.cpp
    void showSavePopup();
    void showLoadPopup();
    void askAboutCloud(std::string_view titleKey, std::string_view textKey, void (*request)());
    static void requestCloudSaveData();
    static void requestCloudLoadData();
    static void HttpCloudSaveData(const engine::HttpResponse& response, const std::string& text);
    static void HttpCloudLoadData(const engine::HttpResponse& response, const std::string& text);
    static void setCloudSaveData(std::string_view answer);
    static void setCloudLoadData(std::string_view answer);

    // popups/Attendance.cpp
    void requestAttendData();
    static void HttpAttendData(const engine::HttpResponse& response, const std::string& text);
    void showAttendPopup(const Attendance& attendance, std::string message);
    void removeAttendPopup() { onRemovePrestige(); }

    // costume/Entrances.cpp
    void startJoinCostumeShop();
    void showStatPopup(E_BACK_STATE state);
    void removeStatPopup() { onRemovePrestige(); }
    void showQuestPopup();
    void removeBottomPopup() { onRemovePrestige(); }

    // The battle area.
    List<engine::Sprite> mapTiles; // from left to right
    engine::Size mapSize;
    Handle<engine::Node> screenEffect; // the black between two floors
    bool reviveSpecial = false;

    // The HUD.
    struct BoostDisplay {
        Handle<engine::Sprite> icon;
        Handle<engine::Label> label;
    };
    Handle<engine::Label> goldLabel;
    Handle<engine::Label> keyLabel;
    Handle<engine::Label> gemLabel;
    Handle<engine::Label> floorLabel;
    Handle<engine::Label> floorStepLabel;
    std::array<BoostDisplay, 3> boostDisplays_; // in the order of kBoosts
    Handle<OruNode::OruMenu> tabBar_;
    std::array<Handle<engine::Sprite>, 3> newBadges; // by tab
    std::string awayEarnings = "0";

    std::array<Handle<engine::ScrollView>, 6> tabViews;
    std::array<Handle<ModelCell::CellCash>, 2> packageCells;

    // What lies over the game.
    List<engine::Node> popupNodes;
    Handle<Popup> currentPopup;
    Handle<Popup> menuNodes;
    Handle<Popup> offlinePopup_;
    Handle<engine::Node> comicNodes;
    Handle<GuideScreen> guide_;
    Handle<engine::Node> loadingOverlay_;
    std::optional<E_PACKAGE> waitingOffer_; // earned while the player was busy with something else

    Handle<engine::Label> couponLabel;
    std::string couponCode;
};

/*
 * Loads the record before the first scene is built, writes it when the game leaves the foreground
 * and reads it back on return. Messages about saving share one dialog box, and two flags with a
 * weak pointer decide whether a new message is dropped, replaces the box or waits for the player's
 * answer. Answers from the servers arrive in callbacks, after the requests have been sent.
 */
#include "Classes/scene/AppDelegate.h"

#include "Classes/OruAppsFlyer.h"
#include "Classes/OruFacebook.h"
#include "Classes/OruFyber.h"
#include "Classes/OruGooglePlay.h"
#include "Classes/OruNative.h"
#include "Classes/OruTapjoy.h"
#include "Classes/OruUtils.h"
#include "Classes/Settings.h"
#include "Classes/costume/CostumeScene.h"
#include "Classes/popups/GameServer.h"
#include "Classes/rules/DataManager.h"
#include "Classes/rules/Language.h"
#include "Classes/rules/StoreKeys.h"
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/MainScene.h"
#include "Classes/scene/Player.h"
#include "engine/Dialog.h"
#include "engine/Http.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

constexpr Size designSize{750, 1334};
constexpr int kSaveFormatVersion = 4;
constexpr float kReturnFadeSeconds = 1;

void migrateSaveFormat()
{
    // Formats 1 to 3 are marked as migrated, while 0 is stamped without the mark. The mark must be
    // set in the same pass, because once the version reads 4 this function returns early. A higher
    // version is left as it is.
    const int version = StoreKey::kFormatVersion.get();
    if (version >= kSaveFormatVersion)
        return;
    if (version != 0)
        StoreKey::kMigrated.set(true);
    StoreKey::kFormatVersion.set(kSaveFormatVersion);
}

struct SaveTroubleText {
    SaveTrouble trouble;
    std::string_view text;
};

// What keeps the game from saving, as its player is told.
constexpr SaveTroubleText kSaveTroubleTexts[] = {
    {SaveTrouble::DiskFull, "디스크가 가득 차서 게임을 저장할 수 없습니다."},
    {SaveTrouble::HeldByAnotherProgram,
     "다른 프로그램이 저장 데이터를 사용하고 있어서 게임을 저장할 수 없습니다."},
    {SaveTrouble::ReadOnly, "저장 데이터에 쓰기가 금지되어 있어서 게임을 저장할 수 없습니다."},
    {SaveTrouble::FolderReadOnly,
     "저장 데이터의 폴더에 쓰기가 금지되어 있어서 게임을 저장할 수 없습니다."},
    {SaveTrouble::Unknown, "게임을 저장할 수 없습니다."},
};

std::string_view causeText(SaveTrouble trouble)
{
    // The result is dereferenced without a test for the end, so every SaveTrouble value needs a
    // row in the table.
    return std::ranges::find(kSaveTroubleTexts, trouble, &SaveTroubleText::trouble)->text;
}

// The numbers of a version without its trailing zeros, so that 1.2 equals 1.2.0.
std::optional<std::vector<std::int64_t>> parseVersion(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    // For text that is all blanks the search returns npos. The minimum turns that into the full
    // length, since removing more than the view holds is undefined.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    std::vector<std::int64_t> numbers;
    for (const auto& piece : OruUtils::split(OruUtils::TrimRight(text, kBlanks), '.')) {
        // One bad piece rejects the whole text, so a server's error page is not taken for a
        // version.
        if (!OruUtils::isDigits(piece))
            return std::nullopt;
        numbers.push_back(OruUtils::toInt64(piece));
    }
    // This test has to precede the trimming of zeros: "0.0" ends up as an empty list too, yet it
    // is a version, and the lowest one.
    if (numbers.empty())
        return std::nullopt;
    while (!numbers.empty() && numbers.back() == 0)
        numbers.pop_back();
    return numbers;
}

// The costume room stores every change as it is made, and the title has nothing to store.
HelloWorld* gameInPlay()
{
    // Null means there is nothing to save or reload, either because the costume room is open or
    // because no game scene exists.
    return CostumeScene::getInstance() ? nullptr : HelloWorld::getInstance();
}

} // namespace

SurfaceFormat AppDelegate::surfaceFormat() const
{
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppDelegate::onLaunch()
{
    stage().setDesignSize(designSize);
    applyBatterySetting();
    startServices();
    // The title is created only after the record is loaded and its format is stamped.
    DataManager::loadAllData();
    migrateSaveFormat();
    stage().replaceScene(MainScene::createScene());

    const Settings& settings = Settings::current();
    GameVersionCheck(settings.inAppServer + "/inapp/gamerokuzane/version.php");
    GameCouponCheck(GameServer::address("/couponnew/" + OruNative::GetGameVersion()));
    return true;
}

void AppDelegate::startServices() const
{
    const Settings& settings = Settings::current();
    OruFacebook::FacebookInit();
    OruAppsFlyer::Initialize(settings.appsFlyerDevKey, settings.packageId);
    OruFyber::Initialize(settings.fyberAppId, settings.fyberSecurityToken);
    Language::LoadAllText();
    OruTapjoy::Connect(settings.tapjoySdkKey);
    OruTapjoy::SetTapjoyGcmSenderId(settings.pushSenderId);
    // The flag is still false at launch and turns true in finishSplash.
    if (!splashFinished) {
        OruGooglePlay::SetupGooglePlus();
        OruGooglePlay::LoginGameCenter();
    }
}

void AppDelegate::onEnterBackground()
{
    if (!gameInPlay())
        return;
    DataManager::saveQuestTime();
    DataManager::saveAllData();
}

void AppDelegate::onEnterForeground()
{
    HelloWorld* game = gameInPlay();
    if (!game)
        return;
    // The record is cleared and read back from what onEnterBackground stored. Both use the same
    // guard, so that a record which was not saved on leaving is not wiped here. The popup about
    // earnings waits for the next frame.
    userInfo().resetEveryThing();
    DataManager::loadAllData();
    game->drawQuestTime();
    game->nextFrame(&HelloWorld::showBackgroundQuest);
}

void AppDelegate::onSavingFails(SaveTrouble trouble)
{
    // Any box about saving blocks this one, including the question about closing.
    if (isSavingBoxShown_)
        return;
    showSavingBox(Language::Trans("오류발생"),
                  Language::Trans(causeText(trouble)) + "\n\n" +
                      Language::Trans("게임은 계속 저장을 시도합니다. 저장되면 지금까지의 "
                                      "진행은 모두 남습니다."),
                  {{"MESSAGE_OK", "OK"}});
}

bool AppDelegate::onClosingUnsaved(SaveTrouble trouble)
{
    // A repeated request to close leaves the open question standing.
    if (isAskingToClose_)
        return true;
    // Removing the box presses none of its buttons, so the shown flag stays set until the new box
    // is answered. The lock yields null if the box is already gone.
    if (const auto shown = savingBox_.lock())
        shown->removeFromParent();
    isAskingToClose_ = true;
    showSavingBox(
        Language::Trans("게임종료"),
        Language::Trans(causeText(trouble)) + "\n\n" +
            Language::Trans("지금 종료하면 최근 진행이 저장되지 않습니다. 계속 플레이하면 게임은 "
                            "저장을 계속 시도합니다."),
        {{"KEEP_PLAYING", Language::Trans("계속 플레이"),
          [this] {
              // This is cleared first, or tellWhereTheSaveIs below would put its message off
              // again. The exchange empties the held text, so it is told once.
              isAskingToClose_ = false;
              if (HelloWorld* game = HelloWorld::getInstance())
                  game->keepPlaying();
              // What became of the save while the question was up.
              if (!untoldWhereTheSaveIs_.empty())
                  tellWhereTheSaveIs(std::exchange(untoldWhereTheSaveIs_, {}));
          }},
         {"QUIT_ANYWAY", Language::Trans("그래도 종료"), quitAnyway}});
    return true;
}

void AppDelegate::onSaveWrittenAnew()
{
    tellWhereTheSaveIs(
        Language::Trans("저장 데이터가 없어져서 지금까지의 진행을 새로 저장했습니다."));
}

void AppDelegate::onSaveKeptElsewhere(const std::string& keptIn)
{
    tellWhereTheSaveIs(Language::Trans("저장 데이터가 다른 파일로 바뀌어 있어서 덮어쓰지 "
                                       "않았습니다. 이번 진행은 다음 파일에 저장합니다.") +
                       "\n\n" + keptIn);
}

void AppDelegate::tellWhereTheSaveIs(const std::string& text)
{
    // A message now would remove the question before the player has answered it, so the text is
    // held back for KEEP_PLAYING to show.
    if (isAskingToClose_) {
        untoldWhereTheSaveIs_ = text; // the latest says where the progress is now
        return;
    }
    if (const auto shown = savingBox_.lock())
        shown->removeFromParent();
    showSavingBox(Language::Trans("저장 데이터"), text, {{"MESSAGE_OK", "OK"}});
}

void AppDelegate::showSavingBox(const std::string& title, const std::string& text,
                                std::vector<DialogButton> buttons)
{
    isSavingBoxShown_ = true;
    // Every button is wrapped so that a press clears the flag before its own action runs. That
    // action may open another box and set the flag again, which clearing afterwards would undo.
    for (DialogButton& button : buttons) {
        button.onPress = [this, then = std::move(button.onPress)] {
            isSavingBoxShown_ = false;
            if (then)
                then();
        };
    }
    savingBox_ = showDialog(title, text, std::move(buttons));
}

void AppDelegate::finishSplash()
{
    stage().replaceScene(HelloWorld::createScene());
    splashFinished = true;
}

void AppDelegate::ShowCostumeToGameScene()
{
    stage().replaceScene(HelloWorld::createScene(), kReturnFadeSeconds);
}

void AppDelegate::applyBatterySetting()
{
    setFrameInterval(StoreKey::kBatterySaver.get() ? 1.0 / 30 : 1.0 / 60);
}

void AppDelegate::GameVersionCheck(const std::string& url)
{
    http().send({.url = url + "?platform=android"}, [](const HttpResponse& response) {
        if (response.succeeded && isNewerVersion(response.text(), OruNative::GetGameVersion()))
            OruNative::ShowUpdateAlert(Settings::current().storeLink());
    });
}

void AppDelegate::GameCouponCheck(const std::string& url)
{
    // The delegate may be gone when the answer comes, hence the check. An answer of 0 turns
    // coupons off, and any other number turns them on.
    http().send({.url = url}, [](const HttpResponse& response) {
        if (response.succeeded && getInstance())
            getInstance()->couponEnabled = OruUtils::toInt(response.text()) != 0;
    });
}

bool AppDelegate::isNewerVersion(std::string_view offered, std::string_view installed)
{
    const auto theirs = parseVersion(offered);
    const auto ours = parseVersion(installed);
    // Vectors compare number by number, so 1.10 beats 1.9, and 1.2.1 beats 1.2 because the longer
    // list wins after an equal start. Both optionals are tested before they are dereferenced.
    return theirs && ours && *theirs > *ours;
}

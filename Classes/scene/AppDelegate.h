// The game as the engine sees it: launch, background and foreground, the word to the player that
// saving fails, the hand-overs to the game scene, and the two questions that every launch asks of
// the servers.
#pragma once

#include "Classes/scene/LiveInstance.h"
#include "engine/Application.h"
#include "engine/Dialog.h"

#include <memory>
#include <string>
#include <string_view>

class AppDelegate : public engine::Application, public LiveInstance<AppDelegate> {
public:
    engine::SurfaceFormat surfaceFormat() const override;
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    // Says in a message box what keeps the game from saving, and that it keeps trying: whenever
    // saving that worked begins to fail, though never in a second box while one is up.
    void onSavingFails(engine::SaveTrouble trouble) override;
    // Asks in a message box, in place of the one above, whether to play on while the game keeps
    // trying or to quit all the same.
    bool onClosingUnsaved(engine::SaveTrouble trouble) override;
    // Say in a message box, in place of one about saving that is up, where the progress is now:
    // written anew where the save was, or kept in another file beside the one that took its place.
    // While the game asks whether to quit, the end's last line says it instead.
    void onSaveWrittenAnew() override;
    void onSaveKeptElsewhere(const std::string& keptIn) override;

    // Each replaces the running scene by a new game scene.
    void finishSplash();
    void ShowCostumeToGameScene();
    void ShowPrisonToGameScene() { ShowCostumeToGameScene(); }

    // Everything ships with the game, so there is no download to finish.
    void finishDownload() {}

    // Halves the frame rate while the player has the battery saver on.
    static void applyBatterySetting();

    // A request that fails changes nothing and shows nothing.
    static void GameVersionCheck(const std::string& url);
    static void GameCouponCheck(const std::string& url);
    // Compares dot-separated numbers; false when either text is no version.
    static bool isNewerVersion(std::string_view offered, std::string_view installed);

    bool splashFinished = false;
    bool couponEnabled = false; // the game menu offers coupons only once the server has said so

private:
    void startServices() const;
    void showSavingBox(const std::string& title, const std::string& text,
                       std::vector<engine::DialogButton> buttons);
    void tellWhereTheSaveIs(const std::string& text);

    // The one box about saving that may be up.
    std::weak_ptr<engine::Node> savingBox_;
    bool isSavingBoxShown_ = false;
    bool isAskingToClose_ = false;
    // Where the save is, found while the question of a close was up, for once it goes.
    std::string untoldWhereTheSaveIs_;
};

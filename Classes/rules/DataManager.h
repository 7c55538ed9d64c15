// Moves the player's record to and from the key-value store and the cloud-save document.
#pragma once

#include "Classes/rules/SingleInstance.h"

#include <functional>
#include <string>
#include <string_view>

class DataManager : public SingleInstance<DataManager> {
public:
    // Reads the store over a record that has just been reset. The time away comes off the video
    // cooldowns and the quest runs, but not off the boosts. A value out of its range loads as the
    // nearest valid one.
    static void loadAllData();

    // Everything but quest times, costumes and missions; it also flushes the store.
    static void saveAllData();

    // One topic each.
    static void saveGold();
    static void saveFloor();
    static void saveEquip();
    static void saveQuest();
    static void saveQuestTime(); // the time away is measured from this
    static void saveShopTime();
    static void saveCostume();
    static void saveDailyQuest();
    static void saveKey() {} // keys and gems are always current in the store
    static void saveGem() {}

    // Saves, and gives the whole game as one JSON text.
    static std::string saveCloudData();
    // Whether `loadCloudData` would take this text: an object with no member of a wrong type.
    static bool isValidCloudData(std::string_view text);
    // Hides the loading overlay. Then, given a valid document, stops the running game, replaces
    // the save and the record, and restarts from the title. False when nothing was changed.
    static bool loadCloudData(bool ok, std::string_view text);
    // Loads the saved game that the player picks in Play Games. The load restarts the game, so
    // `onLoaded` is never called.
    static void selectCloudData(const std::function<void(const std::string&)>& onLoaded = {});
};

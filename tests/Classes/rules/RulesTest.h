// The rules without a scene: an empty store, a readable cipher and a stand-in for the running game.
#pragma once

#include "Classes/rules/DataManager.h"
#include "Classes/rules/GameData.h"
#include "Classes/rules/Language.h"
#include "Classes/rules/RunningGame.h"
#include "Classes/rules/UserInfo.h"
#include "engine/Engine.h"
#include "tests/support/FakeActivity.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

struct FakeGame : RunningGame {
    std::string_view questPay(E_QUEST quest) const override { return pay[quest]; }
    E_PRINCESS_BUFF heroBuff() const override { return buff; }
    void hideLoadingOverlay() override { steps.emplace_back("hide"); }
    void stopForCloudLoad() override { steps.push_back("stop with " + gold()); }
    void restartFromTitle() override { steps.push_back("restart with " + gold()); }

    static std::string gold() { return Model::UserInfo::getInstance()->getGold(); }

    std::array<std::string, kQuestCount + 1> pay;
    E_PRINCESS_BUFF buff = BUFF_NONE;
    std::vector<std::string> steps;
};

class RulesTest : public testing::Test {
protected:
    using Texts = std::map<std::string, std::string>;

    RulesTest()
    {
        RunningGame::setCurrent(&game);
        Language::LoadAllText();
    }
    ~RulesTest() override { Model::UserInfo::destroyInstance(); }

    static Model::UserInfo& player() { return *Model::UserInfo::getInstance(); }

    // Costumes go by part and number here, so that the tests also check their names.
    static void own(int part, int number) { player().costumeHave[number][part] = true; }
    static void setArtifact(int artifact, int level)
    {
        player().setArtifactLevel(static_cast<E_ARTIFACT>(artifact), level, false);
    }
    void buyQuest(int number, int level)
    {
        const auto quest = static_cast<E_QUEST>(number);
        player().setQuestLevel(quest, level, false);
        game.pay[quest] = GameData::GetQuestEarnMoney(quest, level);
    }

    // The plain text of enciphered values, by their keys as they are spelt in a save.
    static std::string stored(std::string_view key) { return EncipheredValue{key}.getText(); }
    static void store(const Texts& values)
    {
        for (const auto& [key, text] : values)
            engine::store().setText(key, std::string(FakeActivity::kCipherMark) + text);
    }
    static void relaunch()
    {
        Model::UserInfo::destroyInstance();
        DataManager::loadAllData();
    }

    static std::string big(std::string_view digits, std::size_t zeros)
    {
        return std::string(digits).append(zeros, '0');
    }

    engine::Engine host;
    FakeActivity activity;
    FakeGame game;
};

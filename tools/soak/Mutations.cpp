/*
 * Plays the game on damaged input and checks that it never gets stuck and never half accepts an
 * answer. `runMutations()` readies a save, and a `Saboteur` keeps it as the sound one. Each case
 * goes back to it, then damages either stored values before the launch or the answers to four
 * requests after it. `keepSoundSave()` must come first, since the rest draws on what it keeps, and
 * `proveSoundAnswersPass()` before the cases, since it wants no rejection counted yet. `damaged()`
 * tells `exchange()` through `mustRefuse_` when an acceptance would be wrong.
 */
#include "Classes/Json.h"
#include "Classes/OruAes256.h"
#include "Classes/OruGooglePlay.h"
#include "Classes/OruUtils.h"
#include "Classes/Settings.h"
#include "Classes/popups/OwedRewards.h"
#include "Classes/rules/DataManager.h"
#include "Classes/rules/Language.h"
#include "Classes/rules/StoreKeys.h"
#include "Classes/rules/TimeStamp.h"
#include "Classes/scene/HelloWorld.h"
#include "desktop/ServerPages.h"
#include "tools/playtest/PageServer.h"
#include "tools/soak/Monkey.h"
#include "tools/soak/Mutator.h"
#include "tools/soak/Soak.h"
#include "tools/soak/WayOn.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <iostream>

using namespace engine;

namespace soak {
namespace {

constexpr int kOk = 200;
// An answer with one of these must be refused even if its body is sound: `exchange()` lets only
// kOk be accepted.
constexpr int kBadStatuses[] = {204, 302, 404, 500};
constexpr int kInputsOnDamagedSave = 40;
constexpr std::string_view kPlayer = R"({"_userid": "soak"})";

std::string printable(std::string_view bytes)
{
    std::string text(bytes);
    std::ranges::replace_if(
        text, [](char c) { return c < ' ' || c > '~'; }, '?');
    return text;
}

// From a little before the first byte that differs.
std::string changedPart(std::string_view sound, std::string_view damaged)
{
    constexpr std::ptrdiff_t kLeadIn = 30;
    // With the first difference at byte 100 the text starts at byte 70, and with one at byte 10 at
    // byte 0. Where the damage only cut the end off, `same` is the damaged length, so its last 30
    // bytes are shown.
    const auto same = std::ranges::mismatch(sound, damaged).in2 - damaged.begin();
    return printable(damaged.substr(std::max<std::ptrdiff_t>(same - kLeadIn, 0)));
}

std::string loadAnswer(const std::string& document)
{
    // The document travels as a JSON string inside the JSON answer, so its own quotes must be
    // escaped. The writer adds the outer quotes too, which is why %s stands without any.
    rapidjson::StringBuffer quoted;
    rapidjson::Writer(quoted).String(document.data(),
                                     static_cast<rapidjson::SizeType>(document.size()));
    return OruUtils::format(R"({"_success": true, "_savever": 7, "_savedata": %s})",
                            quoted.GetString());
}

// Deciphered, and with what is in memory as well, by way of saving it.
Store::Values wholeState()
{
    DataManager::saveAllData();
    Store::Values state = store().values();
    for (auto& [key, value] : state) {
        // A value for which `find()` yields nothing is compared as it is stored.
        if (const auto plain = EncipheredValue{key}.find())
            value = *plain;
    }
    return state;
}

class Saboteur {
public:
    explicit Saboteur(Trial& trial) : trial_(trial), dice_(trial.dice) {}

    // Every case starts from the game as it is now.
    void keepSoundSave()
    {
        // The values are copied only after the game has closed, so that anything written on the
        // way out belongs to the sound save.
        soundDocument_ = DataManager::saveCloudData();
        trial_.game.close();
        soundSave_ = store().values();
    }

    void runCase()
    {
        // The game is closed at this point, after the case before or `proveSoundAnswersPass()`, so
        // nothing in its memory can be saved over the restored values.
        restoreSoundSave();
        if (dice_.oneIn(2)) {
            for (int values = dice_.between(1, 4); values > 0; --values)
                damageStoredValue();
            launch();
        } else {
            launch();
            reachBareScene(trial_);
            askServers();
        }
        // Sought twice: first to get past whatever the damage brought up, then to show that the
        // random inputs have not led into a dead end.
        findWayOn(trial_);
        for (int i = 0; i < kInputsOnDamagedSave; ++i)
            makeRandomInput(trial_);
        findWayOn(trial_);
        trial_.game.close();
    }

    // So that a run in which the game refuses everything does not pass.
    void proveSoundAnswersPass()
    {
        launch();
        reachBareScene(trial_);
        // `launch()` does not heed this flag, and damages its two pages even here. It holds for
        // the bodies and statuses of the four requests.
        isSound_ = true;
        askServers();
        isSound_ = false;
        require(rejected == 0, "a sound answer is rejected");
        // The four answers accepted here are taken off again, so that the printed totals speak of
        // the cases alone.
        accepted = 0;
        trial_.game.close();
    }

    int storedValues = 0;
    int accepted = 0;
    int rejected = 0;

private:
    // The store can't forget a key, but the game takes an empty text for an absent value.
    void restoreSoundSave()
    {
        // Goes through the store and not through the sound save, or keys that a case added would
        // be left behind. It walks a copy because `set()` changes the store meanwhile.
        for (const auto& [key, value] : Store::Values(store().values())) {
            const auto sound = soundSave_.find(key);
            store().set(key, sound == soundSave_.end() ? std::string() : sound->second);
        }
    }

    void damageStoredValue()
    {
        // Picked from the sound save, not from the store: a second hit on a key in the same case
        // replaces the first damage instead of adding to it.
        const auto& [key, value] = dice_.pick(soundSave_);
        const auto* text = std::get_if<std::string>(&value);
        const std::string plain = text ? OruAes256::Decrypt(*text) : "";
        if (!plain.empty() && !dice_.oneIn(5)) {
            const std::string damaged = mutateValue(dice_, plain);
            trial_.note("set " + key + ' ' + printable(damaged));
            trial_.game.set(key, damaged);
        } else if (dice_.oneIn(text ? 4 : 1) && !dice_.oneIn(8)) {
            // A value kept as a number gets here 7 times in 8, a text that reached this choice 7
            // times in 32 (1/4 of 7/8). So the game also meets a number where it had stored a
            // text, and below a text where it had stored a number.
            const int number = awkwardNumber(dice_);
            trial_.note("set plain " + key + " to the number " + std::to_string(number));
            store().setInt(key, number);
        } else {
            const std::string damaged = mutateValue(dice_, text ? *text : "");
            trial_.note("set plain " + key + ' ' + printable(damaged));
            store().setText(key, damaged);
        }
        ++storedValues;
    }

    void launch()
    {
        server_.serve("/inapp/gamerokuzane/version.php", mutateValue(dice_, ROKUZANE_VERSION));
        // The page begins with a 1 whatever the damage: if the byte is erased it reads "1", if it
        // is repeated "111".
        server_.serve("/google_game/couponnew/" ROKUZANE_VERSION,
                      mutateBytes(dice_, "1").insert(0, "1"));
        playtest::pointGameAt(server_.address());
        trial_.start();
    }

    void askServers()
    {
        for (const auto ask : {&Saboteur::askForAttendance, &Saboteur::askToSave,
                               &Saboteur::askForCoupon, &Saboteur::askToLoad}) {
            // The answer before may have left something open, and MENU is sure to be in reach only
            // on the bare scene.
            reachBareScene(trial_);
            trial_.tap("MENU");
            (this->*ask)();
        }
    }

    std::string damaged(const std::string& sound)
    {
        if (isSound_)
            return sound;
        std::string text = mutateJson(dice_, sound);
        trial_.note("the server will send " + changedPart(sound, text));
        // Only a text that is no JSON object must be refused. An object with odd members may go
        // either way, and `exchange()` then holds the game to what it told the player.
        mustRefuse_ = !json::parse(text).IsObject();
        return text;
    }

    bool shows(std::string_view textKey) const
    {
        const auto labels = trial_.game.screen().labels;
        return std::ranges::count(labels, Language::Trans(textKey), &playtest::ShownLabel::text) >
               0;
    }

    // No frame runs from the press to the answer, so whatever changes is the answer's doing.
    // `wasAccepted` goes by what the player is told.
    void exchange(std::string_view button, const std::string& path, const std::string& body,
                  const std::function<bool()>& wasAccepted)
    {
        // Served before the press, so that the request already finds this body and status.
        const int status = !isSound_ && dice_.oneIn(10) ? dice_.pick(kBadStatuses) : kOk;
        server_.serve(path, body, status);
        trial_.note(OruUtils::format("press %s; %s answers %d", button, path, status));
        trial_.game.tapWithinFrame(trial_.game.button(button).centre);

        // Taken between the press and the answer, so that what the press itself changes is not
        // blamed on the answer.
        const Store::Values before = wholeState();
        http().waitUntilIdle();
        http().deliverAnswers();
        if (wasAccepted()) {
            require(status == kOk && !mustRefuse_, "an answer that is none is accepted");
            ++accepted;
        } else {
            // A key that the answer adds counts as a change as well, since `before` lacks it.
            for (const auto& [key, value] : wholeState())
                require(before.contains(key) && before.at(key) == value,
                        "a rejected answer changes " + key);
            ++rejected;
        }
        // A coupon damaged in its enciphered bytes does not pass through `damaged()`, so a flag
        // left over from an earlier request would wrongly demand its refusal.
        mustRefuse_ = false;
    }

    void askForAttendance()
    {
        const std::string sound = pages().daily(std::string(kPlayer)).value();
        exchange("ATTEND", "/google_game/v3/daily", damaged(sound),
                 [] { return HelloWorld::getInstance()->backState == HelloWorld::BACK_ATTEND; });
    }

    void askToSave()
    {
        trial_.tap("CLOUDSAVE");
        exchange("popup_btn_yes.png", "/google_game/save",
                 damaged(R"({"_success": true, "_savever": 7})"),
                 [this] { return shows("서버저장 완료"); });
    }

    void askForCoupon()
    {
        trial_.tap("COUPON");
        trial_.type("ROKUZANE");
        const auto sound =
            pages()
                .coupon(OruAes256::Encrypt("ROKUZANE"), OruAes256::Encrypt(TimeStamp::now()))
                .value();
        // One in five is damaged in its enciphered bytes. The others are damaged as JSON and
        // enciphered again, so that the damage lies behind the decryption.
        const std::string body = !isSound_ && dice_.oneIn(5)
                                     ? mutateBytes(dice_, sound)
                                     : OruAes256::Encrypt(damaged(OruAes256::Decrypt(sound)));
        exchange("popup_btn_ok.png", "/inapp/gamerokuzane/coupon_receive.php", body,
                 [this] { return !shows("그런 쿠폰은 없어요ㅠㅠ"); });
    }

    void askToLoad()
    {
        trial_.tap("CLOUDLOAD");
        // One in four has its damage in the answer around the document, the others in the document
        // within a sound answer. For those `mustRefuse_` speaks of the document, so a well-formed
        // answer around something that is no object must be refused too.
        const std::string body = dice_.oneIn(4) ? damaged(loadAnswer(soundDocument_))
                                                : loadAnswer(damaged(soundDocument_));
        exchange("popup_btn_yes.png", "/google_game/load/" + OruGooglePlay::GetGameCenterId(), body,
                 [this] { return shows("불러오기 완료"); });
    }

    // The stand-in server's pages, with no memory of earlier requests.
    static desktop::ServerPages pages() { return {"", Settings::current().cipherKey, wallClock()}; }

    Trial& trial_;
    // The trial's own dice, not a copy, so that damage and random inputs draw from one sequence.
    Dice& dice_;
    playtest::PageServer server_;
    Store::Values soundSave_;
    std::string soundDocument_;
    bool isSound_ = false;
    bool mustRefuse_ = false;
};

} // namespace

bool runMutations(const Setup& setup, int cases)
{
    const auto sitting = [&](Trial& trial) {
        playtest::prepareSave(setup.save());
        trial.start();
        findWayOn(trial);
        // Values that a game writes only now and then.
        DataManager::saveCostume();
        DataManager::saveDailyQuest();
        DataManager::saveQuestTime();
        OwedRewards::add({OwedReward::OFFER_WALL, GOODS_GEM, 1});

        Saboteur saboteur(trial);
        // After the writes above, because `damageStoredValue()` picks only among keys that the
        // sound save has.
        saboteur.keepSoundSave();
        saboteur.proveSoundAnswersPass();
        for (int i = 0; i < cases; ++i)
            saboteur.runCase();
        std::cout << OruUtils::format(
            "%s: %d stored values on the %s save; %d answers accepted, %d rejected\n",
            setup.title(), saboteur.storedValues, playtest::nameOf(setup.save()), saboteur.accepted,
            saboteur.rejected);
    };
    return Child(setup, sitting).finish();
}

} // namespace soak

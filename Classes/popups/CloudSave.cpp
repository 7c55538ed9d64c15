// Keeping the whole game on the server, and fetching it back.
#include "Classes/Json.h"
#include "Classes/OruAes256.h"
#include "Classes/OruHttp.h"
#include "Classes/popups/GameServer.h"
#include "Classes/popups/Popup.h"
#include "Classes/rules/DataManager.h"
#include "Classes/rules/Language.h"
#include "Classes/rules/StoreKeys.h"
#include "Classes/scene/HelloWorld.h"

#include <cmath>

using namespace engine;

namespace {

// The activity encodes for forms, where a blank is "+"; in a path that would be a plus.
std::string pathSegment(std::string_view text)
{
    std::string segment;
    // A plus in the text itself has already been encoded as %2B, so each "+" found here stands for
    // a blank: "a b+c" arrives as "a+b%2Bc" and leaves as "a%20b%2Bc".
    for (const char letter : OruAes256::URLEncode(text)) {
        if (letter == '+')
            segment += "%20";
        else
            segment += letter;
    }
    return segment;
}

// The version that the server gave the save, when it reports a success.
std::optional<int> savedVersion(const json::Value& answer)
{
    // A missing "_success" counts as a failure here, so the version is never taken from an answer
    // that does not claim success.
    return json::boolean(answer, "_success").value_or(false) ? json::integer(answer, "_savever")
                                                             : std::nullopt;
}

// A server may answer that it failed itself, naming the fault in "_error": neither the player's
// connection nor a missing save is to blame then.
bool isServerFault(const json::Value& answer)
{
    // Here a missing "_success" counts as true, the opposite of savedVersion. An answer without it
    // is therefore neither a success nor a server fault, and a false one without "_error" is not a
    // fault either.
    return !json::boolean(answer, "_success").value_or(true) &&
           json::text(answer, "_error").has_value();
}

} // namespace

void HelloWorld::showSavePopup()
{
    askAboutCloud("데이터 저장",
                  "데이터를 저장합니다.\n기존 데이터가 있을시 삭제됩니다. \n<주의>인터넷 연결필수.",
                  requestCloudSaveData);
}

void HelloWorld::showLoadPopup()
{
    askAboutCloud("데이터 불러오기",
                  "데이터를 불러옵니다. \n현재 기기의 데이터는 삭제됩니다.\n<주의>인터넷 연결필수.",
                  requestCloudLoadData);
}

// Asks before either request, since a save replaces what the server holds and a load replaces what
// the device holds. The request is a plain function, run only on a yes.
void HelloWorld::askAboutCloud(std::string_view titleKey, std::string_view textKey,
                               void (*request)())
{
    if (!OruGooglePlay::IsSignedIn()) {
        GameServer::askToSignIn();
        return;
    }
    // The Back key belongs to the question from here on; dismissSmallPopup, which both answers
    // call, returns it to the menu or to nothing.
    backState = BACK_CLOUD_ASK;
    Popup& popup = openSmallPopup(kQuestionFrame);
    popup.addTitle(Language::Trans(titleKey));
    const Vec2 box = popup.panel().pointAt({0.8f, 0.4f});
    popup.addText(Language::Trans(textKey), 24, {0.5f, 0.7f}, kTop)
        ->setBox({std::trunc(box.x), std::trunc(box.y)});
    popup.addYesNo(
        [this, request](auto&) {
            dismissSmallPopup();
            request();
        },
        handler(&HelloWorld::dismissSmallPopup));
}

// Sends the version kept from the last successful save or load along with the data.
void HelloWorld::requestCloudSaveData()
{
    GameServer::beginPost("/save");
    OruHttp::SetData("_savever", StoreKey::kSaveVersion.getInt());
    OruHttp::SetData("_savedata", DataManager::saveCloudData());
    ShowLoading();
    OruHttp::Send(HttpCloudSaveData);
}

void HelloWorld::requestCloudLoadData()
{
    // The player's id becomes part of the path, so it must go through pathSegment first.
    OruHttp::SetHeader(
        HttpMethod::Get,
        GameServer::address("/load/" + pathSegment(OruGooglePlay::GetGameCenterId())));
    ShowLoading();
    OruHttp::Send(HttpCloudLoadData);
}

void HelloWorld::HttpCloudSaveData(const HttpResponse& response, const std::string& text)
{
    if (GameServer::receive(response, text))
        setCloudSaveData(text);
}

// A load is dropped when no game scene is left, so the game's data is not replaced behind its
// back. A save's answer needs no scene, because its version has to be kept in any case.
void HelloWorld::HttpCloudLoadData(const HttpResponse& response, const std::string& text)
{
    if (GameServer::receive(response, text) && getInstance())
        setCloudLoadData(text);
}

// The stored version changes only on a success. An answer that is neither a success nor a server
// fault leaves it alone and shows no message.
void HelloWorld::setCloudSaveData(std::string_view answer)
{
    const auto members = json::parse(answer);
    if (const auto version = savedVersion(members)) {
        StoreKey::kSaveVersion.setInt(*version);
        GameServer::tell("데이터 저장이 완료되었습니다.", "서버저장 완료");
    } else if (isServerFault(members)) {
        GameServer::tell("서버 오류로 데이터를 저장하지 못했습니다.", "저장 실패");
    }
}

void HelloWorld::setCloudLoadData(std::string_view answer)
{
    const auto members = json::parse(answer);
    const auto version = savedVersion(members);
    const auto document = json::text(members, "_savedata");
    // This must come before the next check, which would otherwise report the server's own fault as
    // a missing save.
    if (isServerFault(members)) {
        GameServer::tell("서버 오류로 데이터를 불러오지 못했습니다.", "불러오기 실패");
        return;
    }
    // The order protects the current game: loadCloudData runs only when both the version and the
    // document are there. The new version is stored only after the load has succeeded, so it
    // always belongs to the data in use.
    if (!version || !document || !DataManager::loadCloudData(true, *document)) {
        GameServer::tell("서버에 저장된 데이터가 없습니다.", "불러오기 실패");
        return;
    }
    StoreKey::kSaveVersion.setInt(*version);
    GameServer::tell("데이터 불러오기가 완료되었습니다.", "불러오기 완료");
}

/*
 * Prepares requests that carry the player's identity and judges their answers, with message boxes
 * for what the player must know. A caller starts with `beginPost`, adds its own data through
 * `OruHttp`, and passes the answer to `receive` before reading it.
 */
#include "Classes/popups/GameServer.h"

#include "Classes/OruHttp.h"
#include "Classes/OruNative.h"
#include "Classes/Settings.h"
#include "Classes/rules/Language.h"
#include "Classes/scene/HelloWorld.h"
#include "engine/Dialog.h"

namespace GameServer {

std::string address(std::string_view path)
{
    return Settings::current().gameServer + "/google_game" + std::string(path);
}

void beginPost(std::string_view path)
{
    OruHttp::SetHeader(engine::HttpMethod::Post, address(path));
    OruHttp::SetData("_userid", OruGooglePlay::GetGameCenterId());
    OruHttp::SetData("_email", OruNative::GetEmailAdress());
}

bool receive(const engine::HttpResponse& response, std::string_view text)
{
    HelloWorld::HideLoading();
    if (!response.isOk())
        tell("인터넷 연결을 확인해주세요.", "오류발생");
    // A successful answer with an empty text gives false as well, but without a message box.
    return response.isOk() && !text.empty();
}

void tell(std::string_view textKey, std::string_view titleKey)
{
    engine::showMessageBox(Language::Trans(textKey), Language::Trans(titleKey));
}

void askToSignIn()
{
    tell("로그인이 필요합니다..", "로그인");
}

} // namespace GameServer

/*
 * Runs a chain of HTTP requests: RequestCrossData asks for the list, ConvertData picks one entry,
 * RequestImage fetches its picture and show puts it on the running scene. chosen_ carries the
 * entry along until onOverlayClosed takes it. The store keeps the turn, the accepted games and the
 * day's closings. A failed step ends the chain without a retry.
 */
#include "Classes/OruCrossTool.h"

#include "Classes/Json.h"
#include "Classes/OruCrossLayer.h"
#include "Classes/OruUtils.h"
#include "Classes/Settings.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/Store.h"

using namespace engine;

namespace {

constexpr std::string_view kLastShownKey = "rank";
constexpr int kOverlayZ = 99999;

std::string closedTodayKey()
{
    const std::tm today = wallClock().localTime();
    // tm_year counts from 1900 and tm_mon from 0, so the fields 124, 2 and 5 give
    // 1240205_dailycount. The key changes with the local day, which starts the count afresh.
    return OruUtils::format("%d%02d%02d_dailycount", today.tm_year, today.tm_mon, today.tm_mday);
}

std::string acceptedKey(const OruCrossData& entry)
{
    // Keyed by the server's index, not by the place in the list, so an acceptance survives
    // reordering.
    return OruUtils::format("%d_idx", entry.index);
}

// Any answer other than 200, an error page too, is logged with its status.
bool hasBody(const HttpResponse& response)
{
    if (response.status == 0)
        log("OruCrossTool !response");
    else if (response.status != 200)
        log(OruUtils::format("OruCrossTool response->getResponseCode() != 200 code : %ld",
                             response.status));
    else if (!response.succeeded)
        log("OruCrossTool !response->isSucceed()");
    return response.isOk() && !response.body.empty();
}

bool mayShowToday(const json::Value& info)
{
    // Nothing is shown when _dailycount is missing, or when _platform is missing or 0.
    const auto dailyCount = json::integer(info, "_dailycount");
    return dailyCount && json::integer(info, "_platform").value_or(0) != 0 &&
           store().getInt(closedTodayKey()) <= *dailyCount;
}

// The next game after the one shown last that the player has not accepted, wrapping at the end.
std::optional<OruCrossData> nextInTurn(std::span<const json::Value> list)
{
    const int lastShown = store().getInt(kLastShownKey, 1);
    std::optional<OruCrossData> first;
    int order = 0;
    for (const json::Value& element : list) {
        // Counted before the skips below, so a skipped element still holds its place and the
        // stored turn stays a list position.
        ++order;
        const auto index = json::integer(element, "_idx");
        if (!index)
            continue;
        OruCrossData entry{*index, order, json::text(element, "_img").value_or(""),
                           json::text(element, "_download").value_or("")};
        if (store().getBool(acceptedKey(entry)))
            continue;
        if (order > lastShown)
            return entry;
        // Kept for the wrap: with three open games and the third shown last, none has a higher
        // order, so the first comes again.
        if (!first)
            first = std::move(entry);
    }
    return first;
}

} // namespace

void OruCrossTool::RequestCrossData(std::string gameId)
{
    auto& self = getInstance();
    self.gameId_ = std::move(gameId);
    http().send({.url = OruUtils::format("%s?gameid=%s&platform=android",
                                         Settings::current().crossPromotionServer, self.gameId_)},
                ReceiveResponse);
}

void OruCrossTool::ReceiveResponse(const HttpResponse& response)
{
    if (hasBody(response))
        ConvertData(response.text());
}

void OruCrossTool::ConvertData(std::string_view body)
{
    // The open overlay stands for the chosen game, which must not change under it.
    if (OruCrossLayer::getInstance())
        return;
    const auto answer = json::parse(body);
    if (!mayShowToday(json::member(answer, "info")))
        return;
    auto entry = nextInTurn(json::elements(answer, "data"));
    if (!entry)
        return;
    // Stored before the picture is fetched, so the turn moves on even if that fails.
    store().setInt(kLastShownKey, entry->crossPromoOrder);
    getInstance().chosen_ = std::move(entry);
    RequestImage();
}

void OruCrossTool::RequestImage()
{
    // Needs chosen_ to be set, which ConvertData does just before the call.
    http().send({.url = getInstance().chosen_->imageUrl}, ReceiveImageResponse);
}

void OruCrossTool::ReceiveImageResponse(const HttpResponse& response)
{
    if (hasBody(response))
        show(response.body);
}

void OruCrossTool::show(std::string_view pictureBytes)
{
    const auto picture = Texture::fromBytes(pictureBytes);
    Scene* scene = stage().runningScene();
    // Another overlay may have opened while the picture was loading, so this is checked again.
    if (!picture || !scene || OruCrossLayer::getInstance())
        return;
    scene->addChild(OruCrossLayer::create(), {.z = kOverlayZ})->present(picture);
    SenTracking(CROSS_TRACK_SHOW);
}

void OruCrossTool::onOverlayClosed(bool accepted)
{
    // Taking the entry empties chosen_, so a second report finds nothing to accept.
    const auto entry = std::exchange(getInstance().chosen_, std::nullopt);
    if (accepted && entry) {
        store().setBool(acceptedKey(*entry), true);
        if (!entry->downloadUrl.empty())
            openUrl(entry->downloadUrl);
        SenTracking(CROSS_TRACK_CLICK);
    }
    // Every closing counts, accepted or not. Using one key for the read and the write keeps both
    // on the same day across midnight.
    const std::string key = closedTodayKey();
    store().setInt(key, store().getInt(key) + 1);
}

void OruCrossTool::SenTracking(E_CROSS_TRACK track)
{
    http().send(
        {.url = OruUtils::format("%s/track?gameid=%s&track=%s&platform=android",
                                 Settings::current().crossPromotionServer, getInstance().gameId_,
                                 track == CROSS_TRACK_SHOW ? "show" : "click")});
}

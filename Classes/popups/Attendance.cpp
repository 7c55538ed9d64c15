// Daily attendance. The server keeps the calendar; its answer alone decides what is shown and paid.
#include "Classes/Json.h"
#include "Classes/OruHttp.h"
#include "Classes/popups/GameServer.h"
#include "Classes/popups/Popup.h"
#include "Classes/rules/Language.h"
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Player.h"
#include "engine/NineSlice.h"

using namespace engine;

// Holds the server's answer once it has been checked. Both the payment and the popup read from it,
// so what is paid and what is shown agree.
struct Attendance {
    // The fixed underlying type lets any int from the server be held here, even one without a
    // name. Such a kind is not paid and gets no icon.
    enum Kind : int { GEMS = 1, GOLD };
    struct Reward {
        Kind kind;
        std::int64_t amount;
    };

    std::vector<Reward> calendar;
    int day; // from 1
    Reward today;
    int vipLevel;

    // An amount of 0 means that there is nothing to pay today, and the player is then told that
    // the reward has already been received.
    bool paysToday() const
    {
        return (today.kind == GEMS || today.kind == GOLD) && today.amount > 0;
    }
};

namespace {

// Entries after this many are ignored, which bounds the number of boxes the popup builds.
constexpr std::size_t kLongestCalendar = 100;
constexpr double kCostumeBonus = 0.1;
constexpr std::string_view kBoxPicture = "Assets/daily/daily_box.png";
constexpr Color kDayColor{162, 172, 184};
constexpr Color kTodayColor{0, 255, 0};

// Serves for the calendar's entries and for the player's own data, as both carry the same two
// members. If either member is missing there is no reward at all.
std::optional<Attendance::Reward> readReward(const json::Value& object)
{
    const auto kind = json::integer(object, "_type");
    const auto amount = json::integer(object, "_reward");
    if (!kind || !amount)
        return std::nullopt;
    // The costume adds a tenth, and the sum is cut to a whole number: 25 becomes 27.5 and then 27.
    // The calendar's amounts are raised in the same way, so the boxes match what is paid.
    const double bonus = userInfo().owns(Costume::MoreAttendanceGems) ? *amount * kCostumeBonus : 0;
    return Attendance::Reward{static_cast<Attendance::Kind>(*kind),
                              static_cast<std::int64_t>(*amount + bonus)};
}

// Gives nothing unless the answer is complete: one missing member, or one unreadable entry among
// those read, rejects the whole of it, and then nothing is paid or shown.
std::optional<Attendance> readAttendance(std::string_view text)
{
    const auto answer = json::parse(text);
    const json::Value& list = json::member(answer, "_rewardlist");
    const json::Value& player = json::member(answer, "_userdata");
    const auto day = json::integer(player, "_day");
    const auto today = readReward(player);
    const auto vipLevel = json::integer(player, "_vip");
    if (!list.IsArray() || !day || !today || !vipLevel)
        return std::nullopt;

    Attendance attendance{{}, *day, *today, *vipLevel};
    for (const json::Value& entry : json::elements(list)) {
        if (attendance.calendar.size() == kLongestCalendar)
            break;
        const auto reward = readReward(entry);
        if (!reward)
            return std::nullopt;
        attendance.calendar.push_back(*reward);
    }
    // This has to wait until the list is read, as it needs its length: with 20 entries, day 0
    // becomes 20 and every box is ticked.
    if (attendance.day == 0) // the cycle has just been completed
        attendance.day = static_cast<int>(attendance.calendar.size());
    return attendance;
}

// The day counts from 1 and must lie within the calendar, since it is used as an index less one.
Handle<Node> makeDayBox(const Attendance& attendance, int day)
{
    const Attendance::Reward& reward = attendance.calendar[day - 1];
    // Only today's box can be marked as paid now, and only if today brings a reward. On a second
    // visit the same day is ticked without the green title or the blinking.
    const bool paidNow = day == attendance.day && attendance.paysToday();
    auto box = make<Sprite>(kBoxPicture);
    box->addChild(textLabel(OruUtils::format("D-%d", day), 24, paidNow ? kTodayColor : kDayColor),
                  {.at = box->pointAt(kTop) + Vec2{0, 15}});
    if (reward.kind == Attendance::GEMS || reward.kind == Attendance::GOLD)
        box->addChild(make<Sprite>(reward.kind == Attendance::GEMS
                                       ? lookOf(GOODS_GEM).icon
                                       : "Assets/prison/quest_coin_icon.png"),
                      {.at = box->pointAt({0.5f, 0.6f})});
    box->addChild(textLabel(OruUtils::format("x %d", reward.amount), 32, kAccentColor),
                  {.at = box->pointAt({0.5f, 0.2f})});
    // Days up to and including today are ticked; later ones stay plain.
    if (day <= attendance.day) {
        auto check = box->addChild(make<Sprite>("Assets/daily/attendance_check.png"),
                                   {.at = box->pointAt(kCentre)});
        if (paidNow)
            check->runAction(act::blink(3, 3));
    }
    return box;
}

// Pays today's reward, if there is one, and says so.
std::string payToday(const Attendance& attendance)
{
    if (!attendance.paysToday())
        return Language::Trans("오늘 출석 보상을 이미 획득하였습니다");
    const std::int64_t amount = attendance.today.amount;
    // paysToday has let through only gold and gems, so whatever is not gold here is gems. Gold is
    // handed over as a decimal string, gems as a number.
    if (attendance.today.kind == Attendance::GOLD) {
        userInfo().setGold(std::to_string(amount), true);
        return HelloWorld::gainedText(GOODS_GOLD, std::to_string(amount));
    }
    userInfo().setGem(amount);
    return OruUtils::format(Language::Trans("보석 %d개를 획득하였습니다."), amount);
}

} // namespace

void HelloWorld::requestAttendData()
{
    // Being signed in is not enough: an empty player id also stops the request. The player is
    // asked to sign in, a new login is started, and attendance has to be requested again
    // afterwards.
    if (!OruGooglePlay::IsSignedIn() || OruGooglePlay::GetGameCenterId().empty()) {
        GameServer::askToSignIn();
        OruGooglePlay::ReLoginGameCenter();
        return;
    }
    ShowLoading();
    GameServer::beginPost("/v3/daily");
    OruHttp::Send(HttpAttendData);
}

void HelloWorld::HttpAttendData(const HttpResponse& response, const std::string& text)
{
    // The text is parsed only if receive accepts the response. A refused or incomplete answer ends
    // here without payment.
    const auto attendance =
        GameServer::receive(response, text) ? readAttendance(text) : std::nullopt;
    if (!attendance)
        return;
    // The server has counted the day as paid, whether or not there is still a scene to show it.
    std::string message = payToday(*attendance);
    if (HelloWorld* scene = getInstance())
        scene->showAttendPopup(*attendance, std::move(message));
}

// Only displays: the reward has been paid by now, and the message says with what result.
void HelloWorld::showAttendPopup(const Attendance& attendance, std::string message)
{
    Popup& popup = openBigPopup(kBigFrame, BACK_ATTEND);
    popup.addTitle(Language::Trans("출석하고 보상받자!"));
    popup.addText(OruUtils::format("%s : LV.%d", Language::Trans("VIP"), attendance.vipLevel), 30,
                  {0.5f, 0.9f});
    popup.addText(Language::Trans("출석체크를 D-20일까지 완료하면 VIP레벨이 상승합니다."), 26,
                  {0.5f, 0.85f});
    popup.addText(Language::Trans("주의!! 인터넷 연결이 된 상태에서만 출석보상을 받을 수 있어요!"),
                  26, {0.5f, 0.8f});

    Node& panel = popup.panel();
    // The boxes stand five to a row, so day 7 is the second box of the second row. An empty
    // calendar gives no boxes, but the message and the button still appear.
    for (int day = 1; day <= std::ssize(attendance.calendar); ++day)
        panel.addChild(makeDayBox(attendance, day),
                       {.at = gridPoint(day - 1, 5, {85, 0.7f * panel.height()}, {140, 160})});

    auto box = popup.add(make<NineSlice>(kBoxPicture, Size{700, 122}), {0.5f, 0.2f});
    box->addChild(textLabel(std::move(message), 32), {.at = box->pointAt(kCentre)});

    auto ok = popup.addButton("Assets/ui/btn_gift_bg.png", panel.pointAt({0.5f, 0.094f}),
                              handler(&HelloWorld::removeAttendPopup));
    widenTouchArea(*ok);
    ok->addChild(textLabel(Language::Trans("확인"), 32), {.at = ok->pointAt(kCentre)});
}

// Coupons: a code is typed on the popup's own keyboard and sent, enciphered, to the in-app server.
#include "Classes/Json.h"
#include "Classes/OruAes256.h"
#include "Classes/OruUtils.h"
#include "Classes/Settings.h"
#include "Classes/popups/OwedRewards.h"
#include "Classes/popups/Popup.h"
#include "Classes/rules/Language.h"
#include "Classes/rules/SoundManager.h"
#include "Classes/rules/StoreKeys.h"
#include "Classes/rules/TimeStamp.h"
#include "Classes/scene/HelloWorld.h"

#include <algorithm>
#include <cctype>

using namespace engine;

namespace {

// Shorter codes are refused without asking the server; the upper limit is kept by the keyboard,
// which ignores further letters.
constexpr std::size_t kShortestCode = 4;
constexpr std::size_t kLongestCode = 20;
// A translation key, not the final text: `resultCoupon` passes it through `Language::Trans`.
constexpr std::string_view kNoSuchCoupon = "그런 쿠폰은 없어요ㅠㅠ";

constexpr std::string_view kKeyPicture = "Assets/ui/keyboard_box.png";
constexpr char kDeleteKey = '<';
constexpr int kDeleteTag = 1;
constexpr Vec2 kKeyGap{9, 12};

// Places a row by the distance from the panel's middle to its first key's centre, in key widths
// and in gaps. Ten keys span nine steps, hence 4.5 widths; the 4 gaps add 4 * 9 = 36.
struct KeyRow {
    std::string_view keys;
    float keysLeftOfMiddle;
    float gapsLeftOfMiddle;
};
constexpr KeyRow kKeyRows[] = {{"QWERTYUIOP", 4.5f, 4}, {"ASDFGHJKL", 4, 4}, {"ZXCVBNM<", 3.5f, 3}};

void addKey(Popup& popup, char letter, Vec2 at, const ButtonHandler& onPress)
{
    auto key = popup.addButton(kKeyPicture, at, onPress);
    const Placement face{.at = key->pointAt(kCentre) - Vec2{0, 1}};
    if (letter == kDeleteKey) {
        // The delete key is known by its tag and has no name. Every other key is named after its
        // letter, and that name is what `onCouponKeyboard` appends.
        key->setTag(kDeleteTag);
        key->addChild(make<Sprite>("Assets/ui/coupon_backspace.png"), face);
    } else {
        key->setName({letter});
        key->addChild(textLabel(key->name(), 28), face);
    }
}

void addKeyboard(Popup& popup, const ButtonHandler& onPress)
{
    // A temporary sprite gives the size of the key picture, so the layout follows the picture.
    const Size key = Sprite(kKeyPicture).size();
    Vec2 middle = popup.panel().pointAt({0.5f, 0.45f});
    for (const KeyRow& row : kKeyRows) {
        Vec2 at =
            middle - Vec2{row.keysLeftOfMiddle * key.width + row.gapsLeftOfMiddle * kKeyGap.x, 0};
        for (const char letter : row.keys) {
            addKey(popup, letter, at, onPress);
            at.x += key.width + kKeyGap.x;
        }
        middle.y -= key.height + kKeyGap.y;
    }
}

struct Grant {
    std::string code;
    OwedReward reward;
};

// The time stamp must come back unchanged, so that a recorded answer can't be played again.
std::optional<Grant> readGrant(const HttpResponse& response, std::string_view stamp)
{
    if (!response.isOk())
        return std::nullopt;
    const auto answer = json::parse(OruAes256::Decrypt(response.text()));
    // A missing field must lead to a refusal: `_received` falls back to 0 and `_count` to -1. A
    // count of 0 that was really sent is accepted.
    const bool received = json::integer(answer, "_received").value_or(0) != 0;
    const auto goods = json::integer(answer, "_type");
    const int count = json::integer(answer, "_count").value_or(-1);
    const auto code = json::text(answer, "_code");
    if (!received || json::text(answer, "_valid") != stamp || !code || !goods || count < 0)
        return std::nullopt;
    return Grant{*code, {OwedReward::COUPON, *goods, count}};
}

// URL encoding comes after enciphering, so that nothing in the enciphered text can be taken for
// the form's own `&` or `=`.
std::string formValue(std::string_view text)
{
    return OruAes256::URLEncode(OruAes256::Encrypt(text));
}

} // namespace

void HelloWorld::showCouponPopup()
{
    Popup& popup = openBigPopup(kMediumFrame, BACK_COUPON);
    popup.addClose(handler(&HelloWorld::onRemoveCoupon));
    popup.addTitle(Language::Trans("쿠폰입력"));
    auto box = popup.add(make<Sprite>("Assets/ui/coupon_box.png"), {0.5f, 0.6f});
    // The typed code belongs to the scene and not to the popup, so it is emptied to match the new,
    // empty label.
    couponCode.clear();
    couponLabel = box->addChild(textLabel("", 32), {.at = box->pointAt(kCentre)});
    addKeyboard(popup, [this](auto& key) { onCouponKeyboard(key); });
    auto ok = popup.addButton(kOkPicture, popup.panel().pointAt({0.5f, 0.03f}),
                              handler(&HelloWorld::onRequestCoupon));
    ok->setAnchor(kBottom);
}

// Delete on an empty code fails both conditions and changes nothing, as does a letter after the
// twentieth. The label is rewritten from the code each time, so the two can't drift apart.
void HelloWorld::onCouponKeyboard(OruNode::OruMenuItem& key)
{
    SoundManager::SoundEffectStart("Sound/key.mp3");
    if (key.tag() == kDeleteTag && !couponCode.empty())
        couponCode.pop_back();
    else if (key.tag() != kDeleteTag && couponCode.size() < kLongestCode)
        couponCode += key.name();
    couponLabel->setText(couponCode);
}

void HelloWorld::onRequestCoupon()
{
    SoundManager::SoundEffectStart(kClickSound);
    // Set before the local checks as well, because a refusal ends in `resumeCouponEntry`, which
    // returns to typing only from this state.
    backState = BACK_COUPON_SENT;
    if (couponCode.size() < kShortestCode)
        resultCoupon(kNoSuchCoupon);
    else if (checkUnvaildCoupon())
        resultCoupon("이미 사용했어요ㅠ");
    else
        requestCoupon();
}

// Compares whole codes exactly. That works because the keyboard has capitals only and `saveCoupon`
// stores capitals.
bool HelloWorld::checkUnvaildCoupon() const
{
    const auto used = OruUtils::split(StoreKey::kUsedCoupons.getText());
    return std::ranges::find(used, couponCode) != used.end();
}

// Stores the code from the server's answer, which may differ in case from the typed one. With
// "ABCD" stored, "efgh" makes the list "ABCD,EFGH"; the first code goes in without a comma.
void HelloWorld::saveCoupon(std::string code)
{
    // `std::toupper` is undefined for negative values other than EOF, hence the cast through
    // `unsigned char`.
    for (char& letter : code)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const auto used = StoreKey::kUsedCoupons.find();
    StoreKey::kUsedCoupons.setText(used ? *used + "," + code : code);
}

void HelloWorld::requestCoupon()
{
    ShowLoading();
    // The same stamp goes into the request and into the callback, which compares it with the one
    // in the answer. The callback holds no pointer to the scene, so the scene may be gone by then.
    const std::string couponValid = TimeStamp::now();
    http().send({HttpMethod::Post,
                 Settings::current().inAppServer + "/inapp/gamerokuzane/coupon_receive.php",
                 {"Content-Type: application/x-www-form-urlencoded"},
                 "coupon=" + formValue(couponCode) + "&valid=" + formValue(couponValid)},
                [couponValid](const auto& answer) { ReceiveCouponResponse(answer, couponValid); });
}

void HelloWorld::ReceiveCouponResponse(const HttpResponse& response, std::string_view stamp)
{
    // The used code and the owed reward are recorded before the scene is looked up, so a granted
    // coupon is kept even when no scene is there to show it.
    const auto grant = readGrant(response, stamp);
    if (grant) {
        saveCoupon(grant->code);
        OwedRewards::add(grant->reward);
    }
    // The overlay and the deaf Back key have kept the scene, and its keyboard, as they were.
    if (HelloWorld* scene = getInstance())
        scene->resultCoupon(grant ? "" : kNoSuchCoupon);
}

// Without a refusal, the coupon's reward is owed by now.
void HelloWorld::resultCoupon(std::string_view refusalKey)
{
    HideLoading();
    couponCode.clear();
    couponLabel->setText("");
    if (refusalKey.empty())
        showOwedReward();
    else
        showRewardPopup(
            "쿠폰!", Language::Trans(refusalKey), [this] { resumeCouponEntry(); }, kClickSound);
}

void HelloWorld::showReceiveCouponPopup(E_GOODS goods, std::int64_t amount)
{
    showRewardPopup(
        "쿠폰!", gainedText(goods, std::to_string(amount)),
        [this, goods, amount] { onReceiveCoupon(goods, amount); }, kClickSound);
}

void HelloWorld::onReceiveCoupon(E_GOODS goods, std::int64_t amount)
{
    // Removes the head of the list, so the reward on show must be the first one owed.
    OwedRewards::removeFirst();
    addMoneyGoldGem(goods, std::to_string(amount));
    resumeCouponEntry();
}

// A reward left over from an earlier launch has no keyboard under it.
void HelloWorld::resumeCouponEntry()
{
    if (backState == BACK_COUPON_SENT)
        backState = BACK_COUPON;
}

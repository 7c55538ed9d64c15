/*
 * Finds the names and descriptions of shop items and cash products in two tables that share one
 * row type and one empty fallback row. The tables hold Korean keys, which Language::Trans turns
 * into the shown text.
 */
#include "Classes/rules/GameData.h"
#include "Classes/rules/Language.h"
#include "Classes/rules/Lists.h"

namespace {

struct Offer {
    std::string_view name;
    std::string_view description;
};

// Rows follow E_SHOP from id 1. A %s survives translation and waits for the caller to put in an
// amount as text.
constexpr std::array<Offer, kShopCount> kShopItems = {{
    {"보석 무료 충전소", "보석을 무료로 획득하세요!"},
    {"광고보고 보상받기!", "보석 20~80개 즉시획득"},
    {"게임 설치 보상!!", "코인 %s 즉시 획득"},
    {"코인 충전", "코인 %s 충전"},
    {"코인 대량충전", "코인 %s 충전"},
    {"쾌속의 신발", "30분간 걷는 속도 2배"},
    {"더블코인", "30분간 획득 코인 3배"},
    {"분노!!", "30분간 공격력 6배"},
}};

// Rows follow E_CASH from id 1. The gem rows expect an integer for %d, while the two packages take
// no argument.
constexpr std::array<Offer, kCashCount> kCashItems = {{
    {"보석 뭉치", "보석 %d"},
    {"보석 꾸러미", "보석 %d"},
    {"보석 자루", "보석 %d"},
    {"보석 더미", "보석 %d"},
    {"보석 상자", "보석 %d"},
    {"보석 광산", "보석 %d"},
    {"초심자 패키지", "초심자 패키지 내용"},
    {"중급자 패키지", "중급자 패키지 내용"},
}};

constexpr Offer kNoOffer{};

} // namespace

std::string GameData::GetShopName(E_SHOP item)
{
    return Language::Trans(rowOf(kShopItems, item, kNoOffer).name);
}

std::string GameData::GetShopExpain(E_SHOP item)
{
    return Language::Trans(rowOf(kShopItems, item, kNoOffer).description);
}

std::string GameData::GetCashName(E_CASH product)
{
    return Language::Trans(rowOf(kCashItems, product, kNoOffer).name);
}

std::string GameData::GetCashExpain(E_CASH product)
{
    return Language::Trans(rowOf(kCashItems, product, kNoOffer).description);
}

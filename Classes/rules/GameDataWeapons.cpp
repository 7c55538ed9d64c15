/*
 * Gives each weapon's name, upgrade price and attack. Base prices and attacks grow by a fixed
 * factor from weapon to weapon, so they are computed once into a WeaponCurve at first use, and a
 * level then adds a share of the base. They are decimal text, as the last weapons' values exceed
 * 64 bits.
 */
#include "Classes/OruUtils.h"
#include "Classes/rules/Economy.h"
#include "Classes/rules/GameData.h"
#include "Classes/rules/Language.h"
#include "Classes/rules/Lists.h"

#include <algorithm>

namespace {

constexpr std::array<std::string_view, kEquipCount> kWeaponNames = {
    "나뭇가지",
    "멋있는 목검",
    "쇠꼬챙이",
    "식칼",
    "강철검",
    "강철왕검",
    "구겨진 강철검",
    "엄청 긴 강철검",
    "멋지게 생긴 검",
    "황금 촛대",
    "비싸보이는 검",
    "진짜 비싼 검",
    "비싸고 큰 검",
    "구겨졌어도 비싼 검",
    "길고 단단한 검",
    "엄청 멋진 검",
    "빨갛고 귀여운 검",
    "사과같이 빨간 검",
    "붉은 노을 검",
    "파이어 소드",
    "피비린내",
    "진짜 단단한 검",
    "최고급 바늘",
    "녹색 마법검",
    "자연의 검",
    "광선검",
    "그린라이트",
    "자연의 분노",
    "최고급 광선검",
    "포이즌 소드",
    "헬 파이어",
    "성스러운 빛의 도검",
    "절망의 검",
    "청공검",
    "영웅의 보도",
    "극한의 절단검",
    "기사의 영혼",
    "지옥의 소용돌이",
    "학살자",
    "절대자의 보검",
    "소울 블레이드",
    "파괴신",
    "지옥의 업화",
    "뇌신의 검",
    "천벌",
    "공포의 파리채",
    "냉동참치",
    "사랑의 마법봉",
    "고양이 발바닥",
    "광란의 기타",
    "악마의 빗자루",
    "응징의 철퇴",
    "성검 용가리스",
};

// A value that grows by one factor from each weapon to the next.
class WeaponCurve {
public:
    WeaponCurve(std::string value, int factor)
    {
        // Each entry is stored before the value grows, so the first weapon keeps the starting
        // value: prices run 100, 600, 3600.
        for (std::string& entry : values_) {
            entry = value;
            value = OruUtils::times(value, factor);
        }
    }

    const std::string& operator[](E_EQUIP equip) const
    {
        // An id out of range takes the nearest end of the curve, unlike a name, which falls back
        // to an empty key.
        return values_[std::clamp(equip, EQUIP_FIRST, EQUIP_LAST) - 1];
    }

private:
    std::array<std::string, kEquipCount> values_;
};

constexpr int kPriceTenthsPerLevel = 5;
constexpr int kAttackTenthsPerLevel = 2;

} // namespace

std::string GameData::GetEquipName(E_EQUIP equip)
{
    return Language::Trans(rowOf(kWeaponNames, equip, std::string_view()));
}

std::string GameData::GetEquipUpgradeMoney(E_EQUIP equip, int level)
{
    static const WeaponCurve kBasePrices("100", 6);
    const std::string& base = kBasePrices[equip];
    if (level <= 0)
        return base;
    const std::string perLevel = Economy::tenthsOf(base, kPriceTenthsPerLevel);
    // Half the base is added for each level, counted from 0: the first weapon costs 100, then 150
    // at level 1 and 200 at level 2.
    return OruUtils::bigAddNum(base, level > 1 ? OruUtils::times(perLevel, level) : perLevel);
}

std::string GameData::GetEquipAttack(E_EQUIP equip, int level)
{
    static const WeaponCurve kBaseAttacks("50", 3);
    const std::string& base = kBaseAttacks[equip];
    if (level <= 0)
        return base;
    // Multiplying by the level before taking tenths leaves a single rounding. The first weapon at
    // level 3 has 50 plus two tenths of 100, which is 70; levels 0 and 1 both give the base.
    const std::string tenfoldPerLevel = OruUtils::times(base, kAttackTenthsPerLevel);
    return OruUtils::bigAddNum(base, Economy::tenthsOf(tenfoldPerLevel, level - 1));
}

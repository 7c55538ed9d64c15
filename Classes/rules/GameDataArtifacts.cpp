/*
 * Keeps the artifacts' names, prices, level limits and effects in one table, and answers the
 * `GameData` questions about them from the row of the given id. Texts are stored in Korean, which
 * is also the key for their translation. Prices and effects are computed from the level passed in,
 * and only the price looks at the player, for the costume's discount.
 */
#include "Classes/rules/GameData.h"
#include "Classes/rules/Language.h"
#include "Classes/rules/Lists.h"
#include "Classes/rules/UserInfo.h"

namespace {

// An effect that grows with every level, and for two artifacts by a little more after every span
// of levels.
struct Effect {
    double base = 0;
    double perLevel = 0;
    int morePerSpan = 0;
    int span = 1;

    // `extras` sums the whole spans completed before each level. For 15 a level and 15 more per
    // span of 25, level 60 has 2 spans: 25 * 2 * 1 / 2 + 2 * 10 = 45 extras, so 900 + 675 = 1575.
    double at(int level) const
    {
        const std::int64_t spans = level / span;
        const std::int64_t extras = span * spans * (spans - 1) / 2 + spans * (level % span);
        return base + perLevel * level + static_cast<double>(morePerSpan * extras);
    }
};

struct Artifact {
    std::string_view name;
    std::string_view description;
    int basePrice = 0;
    int pricePerLevel = 0;
    int maxLevel = 0;
    Effect effect;
};

// Rows are found by id, so they must stay in the order of `E_ARTIFACT`.
constexpr std::array<Artifact, kArtifactCount> kArtifacts = {{
    {"거대한 힘의 반지", "공격력 %.0lf%% 증가", 20, 10, 99'999, {0, 15, 15, 25}},
    {"날카로운 기운의 아뮬렛", "치명타 확률 %.0lf%% 증가", 50, 25, 45, {5, 1}},
    {"폭풍의 칼날", "치명타 데미지 %.0lf%% 증가", 40, 20, 99'999, {50, 25}},
    {"황금 빛 독수리의 상", "퀘스트 골드 획득 %.0lf%% 증가", 40, 20, 99'999, {0, 10, 5, 50}},
    {"찬란한 신속의 망토", "퀘스트 소요시간 %.0lf%% 감소", 200, 100, 25, {0, 2}},
    {"상인의 가면", "퀘스트,무기가격 %.0lf%% 감소", 50, 25, 80, {0, 1}},
    {"쾌속의 반지", "공격 속도 %d 단계 증가", 500, 250, 10, {0.5, -0.04}},
    {"황금 수정", "적 처치 획득 골드 %.0lf%% 증가", 40, 20, 99'999, {0, 10}},
    {"골든 키", "환생시 열쇠 획득 %.0lf%% 증가", 500, 100, 50, {0, 10}},
    {"빛나는 열쇠고리", "골든키의 효율이 증가", 500, 100, 20, {0, 5}},
    {"전자 키", "환생시 증가한 층 만큼 열쇠 획득", 500, 100, 20, {0, 5}},
}};
// The fallback row has no texts, price or levels, and its span of 1 keeps `at` from dividing by
// zero.
constexpr Artifact kNoArtifact{};

constexpr double kCheaperArtifactsFactor = 0.9;

const Artifact& artifactOf(E_ARTIFACT artifact)
{
    return rowOf(kArtifacts, artifact, kNoArtifact);
}

} // namespace

std::string GameData::GetArtifactName(E_ARTIFACT artifact)
{
    return Language::Trans(artifactOf(artifact).name);
}

std::string GameData::GetArtifactExplain(E_ARTIFACT artifact)
{
    return Language::Trans(artifactOf(artifact).description);
}

int GameData::GetArtifactUpgradeKey(E_ARTIFACT artifact, int level)
{
    const Artifact& row = artifactOf(artifact);
    const int price = row.basePrice + level * row.pricePerLevel;
    // Only prices in keys get the discount, and the cast drops the fraction: 50 + 3 * 25 = 125
    // becomes 112.
    if (!isSoldForGems(artifact) && Model::UserInfo::getInstance()->owns(Costume::CheaperArtifacts))
        return static_cast<int>(price * kCheaperArtifactsFactor);
    return price;
}

double GameData::GetArtifactEffect(E_ARTIFACT artifact, int level)
{
    return artifactOf(artifact).effect.at(level);
}

int GameData::GetArtifactMaxLevel(E_ARTIFACT artifact)
{
    return artifactOf(artifact).maxLevel;
}

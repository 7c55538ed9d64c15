#include "Classes/rules/GameData.h"
#include "Classes/rules/Saturating.h"
#include "Classes/rules/UserInfo.h"

#include <algorithm>
#include <limits>

using Model::UserInfo;

namespace {

constexpr double kFirstKeys = 100;
constexpr double kFloorCostumeFactor = 1.3;
constexpr double kAnyFloorCostumeFactor = 1.25;

// Single precision on purpose: the balance rests on these rates being a hair off the decimal ones.
float growthAbove(int floor)
{
    if (floor <= 300)
        return 0.02F;
    if (floor <= 400)
        return 0.01F;
    return floor <= 600 ? 0.005F : 0.004F;
}

// The keys of each floor from the first revival floor on, up to where they saturate.
std::vector<double> keyCurve()
{
    constexpr auto kMostKeys = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    std::vector<double> curve = {kFirstKeys};
    for (int floor = kFirstRevivalFloor; curve.back() < kMostKeys; ++floor)
        curve.push_back(curve.back() + static_cast<double>(growthAbove(floor)) * curve.back());
    return curve;
}

double plainKeys(std::int64_t floor)
{
    static const std::vector<double> kCurve = keyCurve();
    return kCurve[std::clamp<std::int64_t>(floor - kFirstRevivalFloor, 0, std::ssize(kCurve) - 1)];
}

int goldenKeyPercent(const UserInfo& player)
{
    const auto percent = static_cast<int>(player.getArtifactEffect(ARTIFACT_GOLDEN_KEY));
    return static_cast<int>(percent + percent * player.getArtifactEffect(ARTIFACT_KEY_RING) * 0.01);
}

} // namespace

std::int64_t GameData::GetPrestigeKey(int floor)
{
    const UserInfo& player = *UserInfo::getInstance();
    const double extraFloors = player.getArtifactEffect(ARTIFACT_ELECTRIC_KEY);
    double keys = plainKeys(floor + static_cast<std::int64_t>(extraFloors));
    keys += goldenKeyPercent(player) * keys * 0.01;

    // The costumes go by the floor that the hero stands on.
    const int currentFloor = player.getFloor();
    if (currentFloor <= kLastLowFloor && player.owns(Costume::MoreRevivalKeysOnLowFloors))
        keys *= kFloorCostumeFactor;
    if (player.owns(Costume::MoreRevivalKeys))
        keys *= kAnyFloorCostumeFactor;
    if (currentFloor >= kFirstHighFloor && player.owns(Costume::MoreRevivalKeysOnHighFloors))
        keys *= kFloorCostumeFactor;
    return saturatingTruncate(keys);
}

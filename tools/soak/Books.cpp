/*
 * Works out what a save is worth in gems and keys: the purse, the rewards still owed and the price
 * of what was bought, less what bosses and coupons gave. Buying something so moves worth from one
 * term to another instead of losing it. All figures are read from the stored keys at the time of
 * the call. `startBoosts` belongs before the play that is to be counted, since the price of boosts
 * allows for the time that it gives.
 */
#include "tools/soak/Books.h"

#include "Classes/OruUtils.h"
#include "Classes/popups/OwedRewards.h"
#include "Classes/popups/Packages.h"
#include "Classes/rules/GameData.h"
#include "Classes/rules/ShopInfo.h"

namespace soak {
namespace {

constexpr int kAutoQuestGems = 200;
constexpr int kBoostGems = 100;
constexpr int kBoostSeconds = 1800;

// Counted from 1, as ids are. A list that was never saved holds zeros.
int entryOf(EncipheredValue list, int id)
{
    // An id past the end of the list counts as 0. The id must be at least 1, because the entry
    // read is the one at `id - 1`.
    const auto entries = OruUtils::split(list.getText());
    return id <= std::ssize(entries) ? OruUtils::toInt(entries[id - 1]) : 0;
}

Worth priceOfArtifacts()
{
    Worth price;
    for (const E_ARTIFACT id : kAllArtifacts) {
        // Adds up the steps that led to the present level: level 3 was paid for at levels 2, 1 and
        // 0. At level 0 the loop does not run.
        for (int level = entryOf(StoreKey::kArtifactLevels, id) - 1; level >= 0; --level) {
            (GameData::isSoldForGems(id) ? price.gems : price.keys) +=
                GameData::GetArtifactUpgradeKey(id, level);
        }
    }
    return price;
}

Worth priceOfPets()
{
    Worth price;
    for (const E_PET id : kAllPets) {
        for (int level = entryOf(StoreKey::kPetLevels, id) - 1; level >= 0; --level)
            price.gems += GameData::GetPetUpgradeGem(id, level);
    }
    return price;
}

Worth priceOfCostumes()
{
    Worth price;
    for (const Model::CostumeInfo& costume : GameData::GetCostumeShopData()) {
        // The owned parts lie in one list, costume after costume. If a costume had 4 parts, part 2
        // of costume 3 would be entry (3 - 1) * 4 + 2 = 10.
        const int place = (costume.number - 1) * kCostumePartCount + costume.part;
        // The first costume is never counted as bought, whatever the list says.
        if (costume.number != COSTUME_IDX_FIRST && entryOf(StoreKey::kCostumesOwned, place) != 0)
            price.gems += OruUtils::toInt(costume.price);
    }
    return price;
}

// The move boost also comes with gem packs, and is left out.
constexpr EncipheredValue kCountedBoosts[] = {StoreKey::kAttackBoost, StoreKey::kCoinBoost};

Worth priceOfBoosts()
{
    int fromPackages = 0;
    for (const Package& package : kPackages)
        fromPackages += package.isBought() ? package.boostSeconds : 0;
    Worth price;
    // The first half hour, from `startBoosts`, is free. After one more is bought, 3600 seconds
    // give 3599 / 1800 = 1, so 100 gems, and up to 1799 seconds may run off before that changes.
    // With 1800 or less the result is 0.
    for (const EncipheredValue& boost : kCountedBoosts)
        price.gems += (boost.getInt() - fromPackages - 1) / kBoostSeconds * kBoostGems;
    return price;
}

Worth dropsOfBosses()
{
    Worth drops;
    // The present floor is not beaten yet and is left out. At floor 101, the hundredth gives 5
    // gems and 5 keys, nine other tens 9 and 18, and the remaining 90 floors 90 keys: 14 gems and
    // 113 keys in all.
    for (int floor = StoreKey::kFloor.getInt() - 1; floor > 0; --floor)
        drops = drops + (floor % 100 == 0  ? Worth{5, 5}
                         : floor % 10 == 0 ? Worth{1, 2}
                                           : Worth{0, 1});
    return drops;
}

// The server's coupons are paid in by being marked as used.
Worth couponsUsed()
{
    Worth paid;
    // A code other than these two adds nothing.
    for (const std::string& code : OruUtils::split(StoreKey::kUsedCoupons.getText()))
        paid = paid + Worth{code == "ROKUZANE" ? 300 : 0, code == "OPENSESAME" ? 100 : 0};
    return paid;
}

} // namespace

std::string Worth::text() const
{
    return OruUtils::format("%d gems and %d keys", gems, keys);
}

void startBoosts()
{
    for (const EncipheredValue& boost : kCountedBoosts)
        boost.setInt(kBoostSeconds);
}

Worth worthOfSave()
{
    const Worth purse{StoreKey::kGems.getInt64(), StoreKey::kKeys.getInt64()};
    return purse + rewardsOwed() + priceOfArtifacts() + priceOfPets() + priceOfCostumes() +
           priceOfBoosts() + worthOfThisLife() - couponsUsed();
}

Worth rewardsOwed()
{
    Worth owed;
    for (const std::string& entry : OruUtils::split(StoreKey::kOwedRewards.getText())) {
        // An entry has three fields, the kind, what is owed and the amount; one with fewer makes
        // `at` throw. For a purchase the second field is the product, and the amount is not used.
        const auto fields = OruUtils::split(entry, ':');
        const int what = OruUtils::toInt(fields.at(1));
        const std::int64_t amount = OruUtils::toInt64(fields.at(2));
        if (OruUtils::toInt(fields.at(0)) == OwedReward::PURCHASE)
            owed = owed + worthOfProduct(what);
        else
            owed = owed + Worth{what == GOODS_GEM ? amount : 0, what == GOODS_KEY ? amount : 0};
    }
    return owed;
}

Worth worthOfThisLife()
{
    // Eight quests on auto stand for 1600 gems. The result can be negative, when bosses have given
    // more than was spent on quests.
    return Worth{StoreKey::kQuestAuto.getInt64() * kAutoQuestGems} - dropsOfBosses();
}

Worth worthOfProduct(int product)
{
    // Products from this number on are packages, which share their numbers with `E_PACKAGE`. Only
    // they bring keys, so `packageOf` is not asked about others.
    const bool isPackage = product >= CASH_PACKAGE_BEGINNER;
    return {Model::ShopInfo::product(static_cast<E_CASH>(product)).gems,
            isPackage ? packageOf(static_cast<E_PACKAGE>(product)).keys : 0};
}

} // namespace soak

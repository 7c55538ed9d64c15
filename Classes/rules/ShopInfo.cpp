/*
 * Looks products up in a fixed table, by kind without touching the shared state, or by the id that
 * `setShopInfo` stored beforehand.
 */
#include "Classes/rules/ShopInfo.h"

#include "Classes/rules/Lists.h"

#include <algorithm>

namespace Model {
namespace {

// The ids are the store's, and their numbers are not what the products grant.
constexpr std::array<ShopInfo::Product, kCashCount> kProducts = {{
    {"gem_100", 150, 120, "120"},
    {"gem_600", 900, 480, "480"},
    {"gem_1300", 1950, 960, "960"},
    {"gem_4200", 6300, 2800, "2,800"},
    {"gem_7500", 11250, 4800, "4,800"},
    {"gem_16000", 24000, 9800, "9,800"},
    {"package_5000", 1500, 480, "480"},
    {"package_29900", 10000, 2800, "2,800"},
}};
constexpr ShopInfo::Product kNoProduct{};

} // namespace

const ShopInfo::Product& ShopInfo::product(E_CASH kind)
{
    return rowOf(kProducts, kind, kNoProduct);
}

ShopInfo* ShopInfo::getShopInfo()
{
    const auto* found = std::ranges::find(kProducts, productId, &Product::id);
    // With "gem_600" selected this gives 900 gems at 480. An unknown id leaves the values of the
    // product looked up before.
    if (found != kProducts.end()) {
        gems = found->gems;
        price = found->price;
        displayPrice = found->displayPrice;
    }
    return this;
}

} // namespace Model

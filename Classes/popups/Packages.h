// The two bundles that can each be bought once. Their gems and prices are the store's.
#pragma once

#include "Classes/rules/StoreKeys.h"

struct Package {
    static constexpr int kBought = 5;

    E_PACKAGE kind;
    int floor; // on which it is offered
    std::string_view picture;
    std::string_view buyPicture;
    PlainInt boughtMark;
    PlainInt offerDay;
    int boostSeconds; // of each of the three
    int keys;

    bool isBought() const { return boughtMark.get() >= kBought; }
};

inline constexpr Package kPackages[] = {
    {PACKAGE_BEGINNER, 20, "Assets/shop/package_1.png", "Assets/shop/package_btn_buy.png",
     StoreKey::kBeginnerPackage, StoreKey::kBeginnerOfferDay, 600, 500},
    {PACKAGE_INTERMEDIATE, 250, "Assets/shop/package_2.png", "Assets/shop/package2_btn_buy.png",
     StoreKey::kIntermediatePackage, StoreKey::kIntermediateOfferDay, 1800, 5000},
};

constexpr const Package& packageOf(E_PACKAGE kind)
{
    return kPackages[kind - PACKAGE_BEGINNER];
}

// The store's products, and the one purchase that may be under way.
#pragma once

#include "Classes/rules/GameTypes.h"
#include "Classes/rules/SingleInstance.h"

#include <string>
#include <string_view>

namespace Model {

class ShopInfo : public SingleInstance<ShopInfo> {
public:
    struct Product {
        std::string_view id;
        int gems;
        double price; // yen
        std::string_view displayPrice;
    };

    // An entry of the table, without selecting it. An unknown kind gives an empty one.
    static const Product& product(E_CASH kind);

    // Select a product, then have its gems and prices filled in. An unknown id fills in nothing.
    void setShopInfo(std::string_view id) { productId = id; }
    ShopInfo* getShopInfo();

    std::string productId;
    int gems = 0;
    double price = 0;
    std::string displayPrice;

    bool busy = false; // from the start of a purchase to its result
    // What the row that started the purchase sells. The row itself may be gone by the result.
    E_CASH purchaseKind = CASH_NONE;
};

} // namespace Model

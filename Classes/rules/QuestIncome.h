// The gold that the quests earn in a second. Every kill asks for it, while it changes only with a
// purchase, so the last answer is kept together with everything that it was worked out from.
#pragma once

#include "Classes/rules/GameTypes.h"

#include <array>
#include <cstdint>
#include <string>

namespace Model {

class UserInfo;

class QuestIncome {
public:
    const std::string& perSecond(const UserInfo& player);

private:
    struct Rates {
        std::int64_t goldPercent = 0;
        int timePercent = 0;
        bool shorterQuests = false;

        bool operator==(const Rates&) const = default;
    };

    bool refreshInputs(const UserInfo& player); // true when any has changed
    std::string shareOf(E_QUEST quest) const;

    Rates rates_;
    std::array<std::string, kQuestCount + 1> pay_; // empty for a locked quest
    std::string total_;
};

} // namespace Model

// The script of the guided tutorial. Steps 1 to 25 teach the basics from the first launch on; 27 to
// 29 advise revival when the artifacts are first opened from floor 100 on.
#pragma once

#include "Classes/scene/HelloWorld.h"

#include <optional>
#include <string_view>

// The stored steps at which no guide is shown, and the step between them.
inline constexpr int kGuideBasicsDone = 26;
inline constexpr int kGuideRevivalAdvice = 27;
inline constexpr int kGuideAllDone = 30;

inline constexpr int kNoDetour = 0;

struct GuideStep {
    enum Portrait { EXPLAINING = 1, CHEERFUL = 2, SLY = 3, DAZZLED = 5 };
    // The real row that the step lifts out of the dark.
    enum Row { NO_ROW, WEAPON_1, QUEST_1, QUEST_2, AUTO_QUEST, ARTIFACT_1, GOLD_FOR_GEMS };
    enum Wait { NEXT, NEXT_AFTER_A_WHILE, NEXT_OR_PURCHASE, PURCHASE, RUN };
    // What is marked on that row.
    enum Mark { NO_MARK, LEVEL_WITH_ARROW, LEVEL, PAY_WITH_ARROW, GAUGE };

    Portrait portrait;
    std::string_view text; // the key of the sentence; empty hides the speech box
    float fontSize = 28;
    Wait waitsFor = NEXT;
    int times = 1;

    bool resumesHere = false; // after a restart
    // The step to go to instead when the player is past this one or not ready for it.
    int (*detour)() = nullptr;
    // Gives the player what the step needs.
    void (*provide)(HelloWorld&) = nullptr;

    std::optional<HelloWorld::E_GAME_STATE> tab{};
    Row row = NO_ROW;
    Mark mark = NO_MARK;
    std::optional<E_GOODS> counter{}; // raised out of the dark
    bool pointsAtCounter = true;
    bool showsBattle = false;
};

// Null for a step at which no guide is shown.
const GuideStep* findGuideStep(int step);

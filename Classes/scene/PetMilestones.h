// The five floors whose first climb tells a story and brings a pet.
#pragma once

#include "Classes/rules/GameTypes.h"

struct PetMilestone {
    int floor;
    E_COMIC comic;
    E_PET pet;
};
// By E_PET.
inline constexpr PetMilestone kPetMilestones[] = {
    {101, COMIC_CLEAR_100, PET_CHICK},      {301, COMIC_CLEAR_300, PET_HAMSTER},
    {601, COMIC_CLEAR_600, PET_DRAGON},     {901, COMIC_CLEAR_900, PET_PRINCESS},
    {1101, COMIC_CLEAR_1100, PET_PURIRING},
};

constexpr const PetMilestone& milestoneOf(E_PET pet)
{
    return kPetMilestones[pet - PET_CHICK];
}

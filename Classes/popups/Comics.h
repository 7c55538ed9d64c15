// The eleven comics, and the artifacts that have a story to tell.
#pragma once

#include "Classes/rules/GameTypes.h"

struct Comic {
    int pages;
    std::string_view pagePictures; // a format, for the page's number
    int floor = 0;                 // from which the menu offers it unseen; 0 for none
};

// By E_COMIC.
inline constexpr Comic kComics[] = {
    {3, "Assets/comic/cutscene_%d.png", 1},
    {4, "Assets/comic/pet/cutscene_100_%d.png", 101},
    {3, "Assets/comic/pet/cutscene_300_%d.png", 301},
    {2, "Assets/comic/pet/cutscene_600_%d.png", 601},
    {6, "Assets/comic/cutscene_hell_%d.png", 1001},
    {1, "Assets/comic/artifact/power_ring.png"},
    {1, "Assets/comic/artifact/gold_eagle.png"},
    {1, "Assets/comic/costume_%d.png"},
    {2, "Assets/comic/pet/cutscene_900_%d.png", 901},
    {2, "Assets/comic/pet/cutscene_1100_%d.png", 1101},
    {1, "Assets/comic/pet/cutscene_300_3.png", 301},
};

constexpr const Comic& comicOf(E_COMIC comic)
{
    return kComics[comic - COMIC_OPENING];
}

struct ArtifactStory {
    E_ARTIFACT artifact;
    int level;
    E_COMIC comic;
};
inline constexpr ArtifactStory kArtifactStories[] = {
    {ARTIFACT_ATTACK, 25, COMIC_POWER_RING},
    {ARTIFACT_QUEST_GOLD, 50, COMIC_GOLD_EAGLE},
};

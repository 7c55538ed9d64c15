// The six ways in which `soak` tries to break the game. Each plays one trial on the seed that it
// is given, prints a line on what it did, and returns false after printing a failure.
#pragma once

#include "tools/soak/Child.h"

namespace soak {

// Random input, with a search for the way on every so often.
bool runMonkey(const Setup& setup, int inputs);

// Kills a shopping player's game again and again, and audits the save after every kill.
bool runKills(const Setup& setup, int kills);

// Feeds the game damaged stored values, cloud documents and server answers.
bool runMutations(const Setup& setup, int cases);

// Life after life in one process, in which nodes, textures and memory must stay flat.
bool runEndurance(const Setup& setup, int lives, int minutesPerLife);

// Plays a course with every frame drawn both by regions and whole, which must not differ in one
// pixel. The length is the floor of a climb, the visits to the costume room or the monkey's inputs.
bool runFrames(const Setup& setup, const std::string& course, int length);
std::vector<std::string> frameCourses();

// Plays the late game in a real window on an X server of its own, resized, covered, unmapped and
// mapped, and checks after every present that the window was handed the whole picture. The path
// is "direct" (scaled into the window's pixels, on 24 bits), "copy" (on 16 bits), "gpu", or "deep"
// (on 30 bits, where the window has no pixels to write and a renderer draws it).
bool runWindow(const Setup& setup, const std::string& path, int rounds);
std::vector<std::string> windowPaths();

} // namespace soak

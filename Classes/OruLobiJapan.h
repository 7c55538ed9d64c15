// The door to the game's community.
#pragma once

#include "Classes/Activity.h"

class OruLobiJapan {
public:
    static void OpenLobiCommunity() { Activity::call("OpenLobiCommunity"); }
};

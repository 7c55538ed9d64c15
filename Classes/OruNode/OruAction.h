// The ways in which a popup can spring open.
#pragma once

#include "engine/Node.h"

class OruAction {
public:
    enum ACT_STYLE : int { ACT_GROW = 1, ACT_BOUNCE = 2 };

    // Grows the node from nothing to its full size. An unknown style leaves it alone.
    static void ActionPopup(engine::Node& node, ACT_STYLE style);
};

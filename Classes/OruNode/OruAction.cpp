#include "Classes/OruNode/OruAction.h"

using namespace engine;

// Sets the scale to 0 first, so that the popup starts from nothing. The bounce overshoots to 1.2,
// dips to 0.85 and settles at 1 after 0.15 seconds.
void OruAction::ActionPopup(Node& node, ACT_STYLE style)
{
    const auto popIn = [&node](const Action& growth) {
        node.setScale(0);
        node.runAction(growth);
    };
    if (style == ACT_GROW) {
        popIn(act::scaleTo(0.1f, 1));
    } else if (style == ACT_BOUNCE) {
        popIn(act::sequence(
            {act::scaleTo(0.03f, 1.2f), act::scaleTo(0.05f, 0.85f), act::scaleTo(0.07f, 1)}));
    }
}

// Starts the social SDK at launch.
#pragma once

#include "Classes/Activity.h"
#include "Classes/Service.h"

class OruFacebook : public Service<OruFacebook> {
public:
    static void FacebookInit() { Activity::call("FacebookInit"); }
};

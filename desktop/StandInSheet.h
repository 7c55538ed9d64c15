// The sheet that stands where the phone would show a store, a video or the offer wall.
#pragma once

#include <functional>
#include <string>

namespace desktop {

// Says that it is a stand-in and takes no money. Its buttons are named STANDIN_OK and
// STANDIN_CANCEL, and the Back key cancels.
void showStandInSheet(std::string title, const std::string& question,
                      const std::function<void(bool accepted)>& onAnswer);

} // namespace desktop

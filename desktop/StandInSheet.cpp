/*
 * Builds the sheet as a dialog of two buttons, each with its own copy of `onAnswer`, so the
 * caller's function need not outlive the call.
 */
#include "desktop/StandInSheet.h"

#include "engine/Dialog.h"

namespace desktop {

void showStandInSheet(std::string title, const std::string& question,
                      const std::function<void(bool accepted)>& onAnswer)
{
    engine::showDialog(std::move(title),
                       question + "\n\nこれはパソコン版の代役です。\nお金はかかりません。\n"
                                  "A stand-in: no money is taken.",
                       {{"STANDIN_CANCEL", "キャンセル", [onAnswer] { onAnswer(false); }},
                        {"STANDIN_OK", "OK", [onAnswer] { onAnswer(true); }}});
}

} // namespace desktop

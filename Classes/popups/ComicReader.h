// Shows a comic page by page on a black screen, over the title, the game or the costume room. It
// removes itself after the last page.
#pragma once

#include "Classes/scene/Look.h"
#include "engine/ColorLayer.h"

#include <functional>

class ComicReader : public engine::TouchShield {
public:
    ComicReader(E_COMIC comic, int page, std::function<void()> onEnd = {});

private:
    void showPage(int page);
    void onComicTouched();

    const E_COMIC comic_;
    const std::function<void()> onEnd_;
    engine::Handle<engine::Sprite> picture_;
    engine::Handle<Button> nextButton_; // named after the comic, tagged with the page
};

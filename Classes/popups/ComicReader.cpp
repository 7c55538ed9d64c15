/*
 * Shows a comic through one sprite and one button. Each touch loads the next picture into the same
 * sprite, and the touch on the last page removes the layer and then calls the ending callback, if
 * one was given. The page on show is kept only in the button's tag.
 */
#include "Classes/popups/ComicReader.h"

#include "Classes/OruNode/OruMenu.h"
#include "Classes/OruUtils.h"
#include "Classes/popups/Comics.h"
#include "Classes/rules/SoundManager.h"
#include "engine/Stage.h"

using namespace engine;

ComicReader::ComicReader(E_COMIC comic, int page, std::function<void()> onEnd)
    : TouchShield(stage().visibleSize(), kOpaque), comic_(comic), onEnd_(std::move(onEnd))
{
    picture_ = addChild(make<Sprite>(), {.at = pointAt(kCentre)});

    constexpr std::string_view kNext = "Assets/comic/cutscene_next.png";
    nextButton_ = steadyButton(kNext, kNext, [this](auto&) { onComicTouched(); });
    nextButton_->setName(std::string(comicKey(comic)));
    widenTouchArea(*nextButton_);
    addChild(OruNode::OruMenu::create())
        ->addChild(nextButton_, {.at = Vec2{width() - 20 - nextButton_->width() / 2, 70}});
    showPage(page);
}

void ComicReader::showPage(int page)
{
    picture_->setTexture(OruUtils::format(comicOf(comic_).pagePictures, page));
    nextButton_->setTag(page);
}

void ComicReader::onComicTouched()
{
    SoundManager::SoundEffectStart(kClickSound);
    textures().purgeUnused(); // a page is 4 MB once decoded
    // With 3 pages, touches on pages 1 and 2 move on and the touch on page 3 ends. A comic counted
    // as 1 page ends at the first touch, even if opened at page 5.
    if (nextButton_->tag() < comicOf(comic_).pages) {
        showPage(nextButton_->tag() + 1);
        return;
    }
    removeFromParent();
    if (onEnd_)
        onEnd_();
}

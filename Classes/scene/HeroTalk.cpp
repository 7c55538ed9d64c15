// The hero's speech bubble, and the post that a tap on it shares.
#include "Classes/OruNode/OruMenu.h"
#include "Classes/OruShareSNS.h"
#include "Classes/Settings.h"
#include "Classes/rules/GameData.h"
#include "Classes/scene/Hero.h"

#include <cmath>

using namespace engine;

namespace Model {
namespace {

constexpr std::string_view kTalkTimer = "talk";
// Also the wait before the first change, as the bubble is built with a line in it.
constexpr float kSecondsPerLine = 5;
constexpr Color kInkColor{22, 60, 63};

} // namespace

void Hero::addTalkBubble()
{
    talkBubble =
        addChild(OruNode::OruMenu::create())
            ->addChild(pictureButton("Assets/ui/textbox.png", [this](auto&) { onPostTwitter(); }),
                       {.at = Vec2{20, height() + 20}, .anchor = kTopRight});

    talkLabel = talkBubble->addChild(textLabel(GameData::GetTalkText(), 22, kInkColor),
                                     {.at = talkBubble->pointAt(kCentre)});
    // The text may fill 95 percent of the width and 60 of the height, cut to whole units: a bubble
    // 201 wide gives 190.
    talkLabel->setBox(
        {std::trunc(talkBubble->width() * 0.95f), std::trunc(talkBubble->height() * 0.6f)});
    talkBubble->addChild(make<Sprite>("Assets/ui/textbox_twitter.png"),
                         {.at = Vec2{talkBubble->width() - 10, 50}, .anchor = kTopRight});
    setTalkAuto();
}

void Hero::talk()
{
    talkLabel->setText(GameData::GetTalkText());
}

void Hero::setTalk(std::string line)
{
    // Without this the timer would replace the given line within five seconds. The line now stays
    // until `setTalkAuto` starts the timer again and its first interval has passed.
    unschedule(kTalkTimer);
    talkLabel->setText(std::move(line));
}

void Hero::setTalkAuto()
{
    schedule(kTalkTimer, kSecondsPerLine, [this] { talk(); });
}

void Hero::showTalk(bool shown)
{
    // Only hides the bubble; the timer goes on changing the lines meanwhile.
    talkBubble->setVisible(shown);
}

void Hero::onPostTwitter()
{
    // Should the bubble be empty, a fresh line is taken, so that the post has more than its
    // hashtag.
    std::string post = talkLabel->text().empty() ? GameData::GetTalkText() : talkLabel->text();
    // The line breaks are there for the bubble's width. They are dropped without a space in their
    // place, before the hashtag is added with breaks of its own.
    std::erase(post, '\n');
    post += "\n#勇者ロクザネ\n";
    OruShareSNS::PostTwitter(Settings::current().sharePicture, post, Settings::current().gamePage);
}

} // namespace Model

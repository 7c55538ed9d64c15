/*
 * Shows one artifact and sells its levels for keys or gems. A key row buys through onUpgrade, from
 * a tap or from repeatWhileHeld inside update; a gem row opens a question and hands itself to it.
 * Each purchase pays, raises the level in the row and in the player's record, redraws, and only
 * then tells stories and calls the hooks. The constructor schedules the row itself.
 */
#include "Classes/cells/CellArtifact.h"

#include "Classes/popups/Comics.h"
#include "Classes/rules/GameData.h"
#include "Classes/rules/SoundManager.h"
#include "Classes/rules/StoreKeys.h"
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/Player.h"

using namespace engine;

namespace ModelCell {

CellArtifact::CellArtifact(E_ARTIFACT artifact)
    : cellType(artifact), currency_(GameData::isSoldForGems(artifact) ? GOODS_GEM : GOODS_KEY)
{
    level = userInfo().getArtifactLevel(artifact);
    iconSprite->setTexture(iconOf(artifact));
    setCurrency(currency_);
    // Title and value can run over several lines, so they are pinned to the top and bottom of the
    // bar and boxed between icon and button.
    replace(titleLabel, textLabel("", 24), {textAt(0.9f), kTopLeft});
    titleLabel->setBox(textBox());
    replace(valueLabel, textLabel("", 21), {textAt(0.1f), kBottomLeft});
    valueLabel->setBox(textBox());
    valueLabel->setVerticalAlign(VerticalAlign::Bottom);
    upgradeButton->setCallback(
        [this](auto&) { currency_ == GOODS_GEM ? onAskPopup() : onUpgrade(); });
    drawUpgrade();
    startSchedule();
}

std::string CellArtifact::iconOf(E_ARTIFACT artifact)
{
    return numberedPicture("Assets/artifact/artifact_", artifact);
}

int CellArtifact::price() const
{
    return GameData::GetArtifactUpgradeKey(cellType, level);
}

bool CellArtifact::isComplete() const
{
    return level >= GameData::GetArtifactMaxLevel(cellType);
}

bool CellArtifact::canBuy() const
{
    // The completeness test comes first, so no price is asked for beyond the last level.
    return !isComplete() && countOf(currency_) >= price();
}

void CellArtifact::update(float seconds)
{
    // Button state and completeness are looked at only when a check is due, while the hold below
    // needs every frame.
    if (isCheckDue(seconds)) {
        reapplyUpgradeEnable(canBuy());
        if (isComplete()) {
            stopSchedule();
            return;
        }
    }
    // Gem rows stop here, since a repeat on hold would buy without the question.
    if (currency_ == GOODS_GEM)
        return;
    if (level != userInfo().getArtifactLevel(cellType)) {
        level = userInfo().getArtifactLevel(cellType);
        drawUpgrade();
    }
    // onUpgrade tests canBuy itself, so a repeat without enough keys does nothing.
    if (repeatWhileHeld(seconds, [this] { onUpgrade(); }))
        notify(sceneCallback);
}

void CellArtifact::onAskPopup()
{
    if (!isComplete())
        HelloWorld::getInstance()->showAskPopupGoldKey(*this);
}

void CellArtifact::onUpgrade()
{
    if (!canBuy())
        return;
    SoundManager::SoundEffectStart(kUpgradeSound);
    // Must come before the level is raised, because price() depends on level and would otherwise
    // charge for the following step.
    addCount(currency_, -price());
    ++level;
    userInfo().setArtifact(cellType, true, false);
    userInfo().setArtifactLevel(cellType, level, true);

    drawUpgrade();
    HelloWorld::getInstance()->showNewQuest();
    tellStory();
    notify(upgradeCallback);
    notify(sceneCallback);
}

void CellArtifact::tellStory() const
{
    for (const ArtifactStory& story : kArtifactStories) {
        // The level is compared with >= so that a story whose level was passed unseen is still
        // told at a later purchase. tellStory therefore has to run after the level has gone up.
        if (story.artifact == cellType && level >= story.level &&
            !StoreKey::comicSeen(story.comic).get())
            HelloWorld::getInstance()->showComic(story.comic);
    }
}

void CellArtifact::drawUpgrade()
{
    titleLabel->setText(GameData::GetArtifactName(cellType) + "\nLv." + std::to_string(level));
    const std::string sentence = GameData::GetArtifactExplain(cellType);
    valueLabel->setText(
        cellType == ARTIFACT_ATTACK_SPEED // counted in steps, where the others are in percent
            ? OruUtils::format(sentence, level)
            : OruUtils::format(sentence, GameData::GetArtifactEffect(cellType, level)));
    upgradeBtnEnable(canBuy());
    // A finished artifact has no next step, so price and gain are not computed for it.
    if (isComplete()) {
        showMax();
        return;
    }
    const std::string digits = std::to_string(price());
    priceLabel->setText(currency_ == GOODS_GEM ? digits : OruUtils::convertNumberToShort(digits));
    gainLabel->setText("+ " + gainText());
}

std::string CellArtifact::gainText() const
{
    if (cellType == ARTIFACT_ATTACK_SPEED)
        return std::to_string(level + 1);
    // The gain is the difference between two totals: effects of 10 at this level and 12 at the
    // next give a gain of 2.
    const double gain = GameData::GetArtifactEffect(cellType, level + 1) -
                        GameData::GetArtifactEffect(cellType, level);
    return OruUtils::toString(gain) + (cellType == ARTIFACT_ELECTRIC_KEY ? "" : "%");
}

} // namespace ModelCell

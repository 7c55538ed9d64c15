/*
 * Shows one pet and gives or sells its levels. Level 0 means the pet is not owned, and much here
 * turns on that. A tap on the button takes a free first level at once, or opens a question that
 * receives the row; onUpgrade is the paid way. Both ways meet in takeLevel, and gainLevel then
 * updates the record, the pet in the scene and the row's texts. update keeps the button in step
 * with gems and floor while the row is scheduled.
 */
#include "Classes/cells/CellPet.h"

#include "Classes/rules/GameData.h"
#include "Classes/rules/Language.h"
#include "Classes/rules/SoundManager.h"
#include "Classes/scene/HelloWorld.h"
#include "Classes/scene/PetMilestones.h"
#include "Classes/scene/Pets.h"
#include "Classes/scene/Player.h"

#include <algorithm>

using namespace engine;

namespace ModelCell {
namespace {

// What one more level brings, by E_PET.
struct Gain {
    std::string_view text;
    bool translated;
    float scale = 1;
};
// The order must follow E_PET from PET_CHICK on, with one entry for each pet, because drawButton
// uses the difference as index. Translated entries are keys for Language::Trans, and the longer
// ones are drawn smaller.
constexpr Gain kGains[] = {
    {"+ 100%", false},
    {"시전시간 10%감소", true, 0.72f},
    {"최소4% 최대5%증가", true, 0.8f},
    {"+ 0.5초", true},
    {"+ 0.003%", false},
};

} // namespace

CellPet::CellPet(E_PET pet) : cellType(pet)
{
    // For a pet not owned, level keeps its initial 0.
    if (userInfo().getPet(pet)) {
        level = userInfo().getPetLevel(pet);
        HelloWorld::getInstance()->createPet(pet);
    }
    iconSprite->setTexture(iconOf(pet));
    iconItem->setEnabled(true);
    iconItem->setCallback([this](auto&) { HelloWorld::getInstance()->showDetailPopupPet(*this); });
    addIconCaption(textLabel(Language::Trans("상세보기"), 20, kAccentColor), kBottom);

    skillLabel = background->addChild(textLabel("", 20), {textAt(0.5f), kLeft});
    setDescription("", 24);
    setCurrency(GOODS_GEM);
    // The base's number label gives way to a text label, since the gain is put in words here. The
    // old position is read before replace dismisses the label.
    replace(gainLabel, textLabel("", 24), {.at = gainLabel->position()});
    upgradeButton->setCallback([this](auto&) { onAskPopup(); });
    drawUpgrade();
}

std::string CellPet::iconOf(E_PET pet)
{
    return paddedPicture("Assets/pet_icon/peticon_", pet);
}

bool CellPet::isComplete() const
{
    return level >= GameData::GetPetMaxLevel(cellType);
}

bool CellPet::isFree() const
{
    // The first level costs nothing once the player has reached the pet's milestone floor. Before
    // that it can be bought with gems.
    return level == 0 && userInfo().getFloor() >= milestoneOf(cellType).floor;
}

bool CellPet::canBuy() const
{
    return !isComplete() && userInfo().getGem() >= GameData::GetPetUpgradeGem(cellType, level);
}

void CellPet::update(float /*seconds*/)
{
    const bool free = isFree();
    // canBuy looks only at gems, so the free case has to be added to it.
    reapplyUpgradeEnable(free || canBuy());
    // The floor can be reached while the list is open, and this redraw turns the price into FREE.
    if (free)
        drawButton();
    if (isComplete())
        stopSchedule();
}

void CellPet::onAskPopup()
{
    if (isFree())
        takeLevel();
    else
        HelloWorld::getInstance()->showAskPopupPet(*this);
}

void CellPet::onUpgrade()
{
    if (!canBuy())
        return;
    // Paid before takeLevel, because the price depends on the level that takeLevel raises.
    userInfo().setGem(-GameData::GetPetUpgradeGem(cellType, level));
    takeLevel();
}

void CellPet::takeLevel()
{
    SoundManager::SoundEffectStart(kUpgradeSound);
    // The comic belongs to the first level only, so the test must come before gainLevel.
    if (level == 0)
        HelloWorld::getInstance()->showComic(milestoneOf(cellType).comic);
    gainLevel();
}

void CellPet::gainLevel()
{
    ++level;
    userInfo().setPet(cellType, true, false);
    userInfo().setPetLevel(cellType, level, true);
    HelloWorld::getInstance()->createPet(cellType);
    drawUpgrade();
}

void CellPet::drawUpgrade()
{
    HelloWorld::getInstance()->redrawPetCoolTime(cellType, false);
    titleLabel->setText(GameData::GetPetName(cellType) + " LV." + std::to_string(level));
    const std::string skill = GameData::GetPetExpain(cellType);
    skillLabel->setText(cellType == PET_CHICK
                            ? OruUtils::format(skill, GameData::GetPetCoolTime(cellType))
                            : skill);
    valueLabel->setText(effectText());
    drawButton();
}

// A pet that is not owned shows what its first level would do.
std::string CellPet::effectText() const
{
    const std::string sentence = GameData::GetPetUpgradeExpain(cellType);
    // Level 0 is raised to 1 here, so the text is not built from the effect of no level at all.
    const double effect = GameData::GetPetEffect(cellType, std::max(level, 1));
    if (cellType == PET_DRAGON)
        return OruUtils::format(sentence, static_cast<double>(Dragon::lowestPercent(level)),
                                effect);
    // These two effects are stored as fractions and shown in percent: 0.25 becomes 25.
    const bool isShare = cellType == PET_CHICK || cellType == PET_PURIRING;
    return OruUtils::format(sentence, isShare ? effect * 100 : effect);
}

void CellPet::drawButton()
{
    const std::string price = std::to_string(GameData::GetPetUpgradeGem(cellType, level));
    // An unowned pet shows how it can be had, free or bought at once, instead of a gain, so the
    // table is read only from level 1 on.
    if (level == 0) {
        priceLabel->setText(isFree() ? "FREE" : price);
        gainLabel->setText(isFree() ? Language::Trans("무료획득") : Language::Trans("즉시구매"));
        return;
    }
    const Gain& gain = kGains[cellType - PET_CHICK];
    priceLabel->setText(isComplete() ? "MAX" : price);
    gainLabel->setText(gain.translated ? Language::Trans(gain.text) : std::string(gain.text));
    gainLabel->setScale(gain.scale);
}

} // namespace ModelCell

/*
 * Fills a row with fixed picture and texts and turns a tap on its button into a click sound and a
 * call of `sceneCallback`. The two concrete rows differ in their contents, and the second passes
 * the call on to a hook of its own.
 */
#include "Classes/cells/EntranceCell.h"

#include "Classes/rules/Language.h"
#include "Classes/rules/SoundManager.h"

namespace ModelCell {

EntranceCell::EntranceCell(std::string_view icon, std::string title, std::string text,
                           std::string caption)
{
    iconSprite->setTexture(icon);
    titleLabel->setText(std::move(title));
    setDescription(std::move(text), 28);
    showOnlyCaption(std::move(caption), 32);
    upgradeButton->setCallback([this](auto&) { onUpgrade(); });
}

void EntranceCell::onUpgrade()
{
    SoundManager::SoundEffectStart(kClickSound);
    notify(sceneCallback);
}

CellPrestige::CellPrestige()
    : EntranceCell("Assets/artifact/artifact_0.png", Language::Trans("환생"),
                   Language::Trans("새롭게 태어납니다."), Language::Trans("환생하기"))
{}

CellDunGeon::CellDunGeon()
    : EntranceCell("Assets/prison/prison_symbol.png", "지하감옥", "무시무시한 마왕이 갇혀있대요.",
                   "입장하기")
{
    // Reads `enterCallback` only at the tap, so it can be set after construction. Setting
    // `sceneCallback` from outside would cut it off.
    sceneCallback = [this] { notify(enterCallback); };
}

} // namespace ModelCell
